// Puts the main screen together from its parts, and starts and stops them.
#include "mainscreen/main_screen.h"

#include "mainscreen/parts/arrival.h"
#include "mainscreen/parts/bookmarks.h"
#include "mainscreen/parts/leaving.h"
#include "mainscreen/parts/office_folders.h"
#include "mainscreen/parts/quick_messages.h"
#include "mainscreen/parts/timers.h"
#include "mainscreen/records/client_rows.h"
#include "mainscreen/view/bars.h"
#include "mainscreen/view/look.h"
#include "mainscreen/view/page_sets.h"
#include "mainscreen/view/side_buttons.h"
#include "platform/forms/kit.h"

namespace ksw {
namespace {

using namespace forms;
using namespace std::chrono_literals;

// Owns the frame and the timers. It is built idle: until `open` creates the timers, `catch_up` and
// `activate` return at once, and after `stop_timers` they do so again.
class MainScreen final : public MainScreenHandle {
public:
    explicit MainScreen(App& app) : app_(app), frame_(app) {
        // Gives the pages a way to change client that goes through `visit`, without their knowing
        // the main screen.
        frame_.page.go_to_client = [this](RecordNumber client) { visit(frame_, client); };
        Form& form = frame_.form;
        form.setObjectName("v_mainscr");
        form.setProperty(property::designed_size, designed_size);
        form.setMinimumSize(designed_size);
        form.set_content(updating([this] { catch_up(); }, content()), 4);
        // The shade lies over the form while another window covers it. When the form is uncovered,
        // the idle check runs and message polling resumes.
        form.on_covered([this, &shade = make_shade(form)](bool covered) {
            shade.setVisible(covered);
            if (!covered)
                activate();
        });
        apply_main_color(frame_);
    }

    Form& form() override { return frame_.form; }

    // The timers come first, because their presence is what lets `catch_up` do its work during the
    // arrival that follows.
    void open() override {
        timers_.emplace(app_);
        poll_.emplace(app_);
        notice_timer_ = app_.ui.after(15s, [this] { frame_.panels.data_drive = false; });
        // A fault in one of these is reported, and keeps neither the others nor the user from working.
        app_.ui.run([this] { arrive(frame_); });
        app_.ui.run([this] { bookmarks_.load(); });
        complete_office_folders(app_);
    }

    void refresh_client_mainscr() override { arrive(frame_); }
    void show_case_summary() override { frame_.show_tab_in_either_set(client_tab::summary); }

    bool may_end_run() override { return settle_before_exit(frame_); }

    // Resetting `timers_` also turns `catch_up` off, so a later redisplay cannot start the
    // blinking again.
    void stop_timers() override {
        timers_.reset();
        poll_.reset();
        notice_timer_.stop();
        path_blink_.stop();
        frame_.indicators.hide_all();
    }

private:
    static constexpr QSize designed_size{860, 455};

    // Each overlay takes the result of the one before, so the order of these calls sets which
    // panel lies on top. The lambda passes `path_lit_` as a question, so the archive path follows
    // the blinking.
    Item content() {
        Item pages = overlay(page_sets(frame_), frame_.indicators.banners(), Qt::AlignTop | Qt::AlignRight);
        pages = overlay(pages, data_drive_notice(frame_), Qt::AlignBottom | Qt::AlignHCenter);
        pages = overlay(pages, more_tabs_panel(frame_), Qt::AlignBottom | Qt::AlignLeft);
        pages = overlay(pages, bookmarks_.panel(), Qt::AlignTop | Qt::AlignLeft);
        return Line{rail(Column{bookmarks_.pins(), side_buttons(frame_), bookmarks_.sample_link(), spacer(),
                                frame_.indicators.passenger_badge([this] { offer_driver(frame_); })}),
                    stacked({banner_bar(frame_), overlay(pages, task_chooser(frame_)).stretch(),
                             archive_path(frame_, [this] { return path_lit_; }), button_bar(frame_)})
                        .stretch()};
    }

    /// Runs before each redisplay, so the screen is right whatever another screen or a command has done.
    void catch_up() {
        // The form can be redisplayed before `open` and after `stop_timers`, when there is nothing
        // to follow yet or any more.
        if (!timers_)
            return;
        follow_other_screens(frame_);
        // `exchange` stores the present user and returns the former one. If `user_` is 3 and the
        // state says 5, then 3 differs from 5 and the colour is applied; on the next pass both are
        // 5 and nothing happens.
        if (std::exchange(user_, app_.state.qm_recno) != app_.state.qm_recno)
            apply_main_color(frame_);
        // Pending fields are noted only outside edit mode, so once editing begins
        // `unsaved_figures` keeps the last list from before it. The check for open tables keeps
        // this from reading closed ones.
        if (app_.state.edit_mode)
            frame_.panels.more_tabs = frame_.panels.task_chooser = false;
        else if (app_.tables.is_open())
            frame_.unsaved_figures = pending_case_fields(app_.tables);
        // Acts only on a change. On arrival in the archive the timer is not yet running, so the
        // path is lit and a one-second blink starts; on return to the active data the path goes
        // dark and an empty timer replaces the running one.
        if (frame_.shown.in_archive != path_blink_.running()) {
            path_lit_ = frame_.shown.in_archive;
            path_blink_ = path_lit_ ? app_.ui.every(1s, [this] { path_lit_ = !path_lit_; }) : Timer();
        }
    }

    void activate() {
        if (!timers_)
            return;
        timers_->log_out_if_idle();
        poll_->resume();
    }

    App& app_;
    MainFrame frame_;
    // Needs `frame_`, so it is declared after it. It is ready before the constructor's body runs,
    // where `content` already uses it.
    Bookmarks bookmarks_{frame_};
    /// These two exist from `open` to `stop_timers`.
    std::optional<RunTimers> timers_;
    std::optional<MessagePoll> poll_;
    Timer notice_timer_, path_blink_;
    bool path_lit_ = false;
    RecordNumber user_ = app_.state.qm_recno; ///< Whose colour the screen has.
};

} // namespace

// The screen returned is complete but idle; the caller must call `open` to make it arrive at a
// client and start its timers.
std::unique_ptr<MainScreenHandle> v_mainscr(App& app) {
    return std::make_unique<MainScreen>(app);
}

} // namespace ksw
