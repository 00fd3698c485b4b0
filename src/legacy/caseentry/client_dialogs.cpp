// The two dialogs of the first screen: a new client's key fields, and finding a client.
#include "data/client.h"
#include "data/schema/auto.h"
#include "data/schema/settings.h"
#include "legacy/caseentry/caseentry.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Runs the two dialogs, each built and run once by its launcher at the end. `NewClient` binds its
// fields straight to the working copy, so typing changes that copy at once, and `finish` decides
// whether the entry is accepted. `FindClient` collects its input in strings of its own and moves
// the shared `auto_` cursor only after a hit.
class NewClient {
public:
    explicit NewClient(OlderScreens& older)
        : older_(older), app_(older.app), client_(older.client),
          screen_(app_.ui, {.name = "nuclient", .frame = Frame::no_close_box},
                  {working_scope(older).rows, {}}) {}

    bool run() {
        screen_.run(Column{
            heading("Enter New Client's Name"),
            Fields{{"Last Name      :", text(auto_::clilname)},
                   {"First name      :", text(auto_::clifname)},
                   {"Middle             :", text(auto_::climname)},
                   {"Accident Date :", date(auto_::accdate).on_leave([this] { return accept_date(); })},
                   {"Case Number  :", text(auto_::casenum).mask("XXXXXXX").on_leave([this] {
                        return is_entered(auto_::casenum, "You Must Enter a CASE NUMBER!");
                    })}},
            panel(label("NOTE:   The above 5 Data Fields are the 5 most\n"
                        "important fields in the program.  They can NOT\n"
                        "later be changed.  If you are not sure how  manage-\n"
                        "ment wants to input this person, select CANCEL."),
                  colors::notice),
            // Cancel does not get the user out of an empty date or case number; the notice says as much.
            Buttons{button("&Done", [this] { finish(); }), button("&Cancel", screen_.closer())}});
        // Reached after Cancel and also after Done for a client on file. Only the names are
        // blanked; the accident date, case number and statute stay in the working copy as they
        // were entered.
        if (!accepted_) {
            for (const Text& name : {auto_::clilname, auto_::clifname, auto_::climname})
                client_.set(name, {});
        }
        return accepted_;
    }

private:
    // Looks at the working row, not at the control, so it serves both on leaving a field and in
    // `finish`. False keeps the user where he is.
    bool is_entered(const Field& field, const QString& demand) {
        if (!is_blank(client_.row(), field))
            return true;
        fox_alert1(app_, demand, "If Needed,Cancel will be available later.");
        return false;
    }

    /// Unlike the statute of the current screens, this one stays on a weekend.
    bool accept_date() {
        if (!is_entered(auto_::accdate, "You Must Enter an Accident Date!"))
            return false;
        // The day count is read afresh, so a change made since the table was last read goes into
        // the statute.
        app_.tables.settings.refresh();
        // With a count of 700, an accident on March 1, 2021 gives January 30, 2023.
        client_.set(auto_::statute, client_[auto_::accdate].addDays(app_.tables[settings::statutnorm]));
        return true;
    }

    void finish() {
        // True means that the user answered No, the reverse of `fox_yesno`.
        const bool answered_no = fox_noyes2(app_, "Are You Sure That The LAST NAME Has",
                                            "Been Entered Into The LAST NAME Field etc?");
        // The order matters: No ends it before any further message, and the first empty field
        // stops the rest. `accept_date` runs again here so that the statute fits the date as it
        // finally stands. After any of these the dialog stays open.
        if (answered_no || !is_entered(auto_::casenum, "You Must Enter a Case Number!") || !accept_date())
            return;
        // A client who is on file closes the dialog as well; `accepted_` stays false, and `run`
        // then blanks the names.
        accepted_ = is_new_or_tell(older_);
        screen_.close();
    }

    OlderScreens& older_;
    App& app_;
    WorkingClient& client_;
    bool accepted_ = false;
    // Declared after `app_` because its initializer uses it, and members are initialized in order
    // of declaration.
    Screen screen_;
};

class FindClient {
public:
    explicit FindClient(OlderScreens& older)
        : older_(older), screen_(older.app.ui, {.name = "findclin", .frame = Frame::no_close_box}) {}

    void run() {
        // Limits the typed text to the width of the stored field.
        const auto name = [](QString& typed, const Text& field) { return text(typed, field.width).upper(); };
        screen_.run(Column{
            heading("Enter Client's Name To Find"),
            Fields{{"Last Name      :", name(mfindlast_, auto_::clilname).named("mfindlast")},
                   {"First name      :", name(mfindfirst_, auto_::clifname).named("mfindfirst")},
                   {"Middle             :", name(mfindmid_, auto_::climname).named("mfindmid")},
                   {"Accident Date :", date(mfinddate_).named("mfinddate"),
                    label("If entered, every\nfield above it must  \nbe complete.").color(colors::muted)}},
            separator(),
            Line{label("If you want to find by CASE NUMBER leave above\nBlank and Enter CASE NUMBER here."),
                 text(fincasenum_, 7).mask("!!!!!!!").named("fincasenum").called("Case Number")},
            Buttons{button("&Done", [this] { finish(true); }),
                    button("&Cancel", [this] { finish(false); })}});
    }

private:
    /// A typed case number is looked for whichever button was pressed.
    void finish(bool by_done) {
        // A case number takes precedence: when one is typed, the names and the date are not looked
        // at, even if the number is not found.
        if (!fincasenum_.trimmed().isEmpty()) {
            if (!go_to("casenum", fincasenum_))
                fox_alert1(older_.app, "Specified Case Number Not Found!", "Check Entry!");
        } else if (by_done) {
            // Names and date form one search text with the date at its end, which is why a date
            // helps only when the names before it are complete.
            const QString names = from_code_page(name_key(mfindlast_, mfindfirst_, mfindmid_));
            if (!go_to("comboname", names + date_key(mfinddate_)))
                fox_alert1(older_.app, "Specified Name Not Found!", "Check Spelling!");
        }
        // Closes after a miss too, so another try means opening the dialog again.
        screen_.close();
    }

    bool go_to(std::string_view order, const QString& beginning) {
        tables::Cursor& current = older_.app.tables.auto_;
        // The search runs on a clone, so the order set here and a failed seek leave the shared
        // cursor on its client and in its own order.
        tables::Cursor clients = current.clone();
        clients.set_order(order);
        // Trimming drops the blanks at the end, so a search text whose last parts are blank is cut
        // back to what was typed.
        const bool found = clients.seek(to_code_page(beginning.trimmed()));
        if (found)
            current.go(clients.record_number());
        // Loads in both cases: the client found, or after a miss the one that the cursor still
        // stands on.
        older_.client.load();
        return found;
    }

    OlderScreens& older_;
    QString mfindlast_, mfindfirst_, mfindmid_, fincasenum_;
    QDate mfinddate_;
    Screen screen_;
};

} // namespace

bool nuclient(OlderScreens& older) {
    return NewClient(older).run();
}

void findclin(OlderScreens& older) {
    FindClient(older).run();
}

} // namespace ksw
