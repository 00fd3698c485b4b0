// The record browser's window and buttons.
#include "correspondence/browser/record_browser.h"

#include "data/file_names.h"
#include "shell/dialogs/small_windows.h"

#include <QApplication>

namespace ksw {

using namespace forms;

namespace {

// Runs a window over one table, with a cursor on the current row and a copy of that row, row_,
// behind the boxes. Both run and open go through prepare, which settles the read-only or empty
// case and loads a row before the window appears. Button actions pass through step, which
// refreshes the copy afterwards unless an edit is under way. The mode, has_row_ and read_only_
// together decide which buttons work, and the window refuses to close until Save or Cancel has
// ended the edit.
constexpr auto finish_your_edits = "Please finish your edits.";

// A table that isn't found counts as writable here, which leaves its absence to the open that
// follows.
bool is_read_only(const App& app, std::string_view table) {
    const auto file = find_in_folder(app.folder, QString::fromUtf8(table) + ".dbf");
    if (!file)
        return false;
    try {
        const auto entry = look_confined(in_data_folder(app.folder, *file));
        return !entry || !entry->writable;
    } catch (const tables::Error&) {
        return true; // A table that is a link out of the data folder takes no change.
    }
}

} // namespace

// The answer starts as no and only OK changes it, so closing the window in another way counts as
// Cancel.
bool fox_alert(Desk& desk, const QString& question) {
    SmallWindow window(desk, "fox_alert");
    bool agreed = false;
    const auto agree = [&] {
        agreed = true;
        window.close();
    };
    window.ask(question, {}, {button("&OK", agree), button("&Cancel", window.closer()).named("first")});
    return agreed;
}

// Members are initialised in the order the class declares them. variant_ must come before
// read_only_, that before cursor_, and cursor_ and row_ before screen_, since each initialiser
// uses the earlier ones.
RecordBrowser::RecordBrowser(App& app, BrowserVariant variant)
    : app_(app), variant_(std::move(variant)), read_only_(is_read_only(app, variant_.table)),
      cursor_(app.database.open(variant_.table, {},
                                read_only_ ? tables::Access::read_only : tables::Access::shared)),
      row_(cursor_.structure()),
      screen_(app.ui, variant_.window, {rows_of(row_), {.editable = [this] { return editing(); }}}) {
    cursor_.set_view(variant_.view);
    if (variant_.may_show)
        cursor_.narrow(variant_.may_show);
    // Follows the view and the optional filter, so that the cursor starts on a row that passes
    // both.
    cursor_.first();
    screen_.on_activation([this](bool active) { on_activation(active); });
    screen_.on_close_request([this] {
        if (editing())
            notice(app_.ui, finish_your_edits);
        return !editing();
    });
}

void RecordBrowser::run(const Item& content) {
    prepare();
    screen_.run(content);
}

// The handlers capture this, so the browser must live as long as its open window; owner is handed
// on to the window for that span.
void RecordBrowser::open(const Item& content, std::shared_ptr<void> owner) {
    prepare();
    screen_.open(content, std::move(owner));
}

void RecordBrowser::prepare() {
    if (read_only_) {
        notice_and_wait(app_.ui, "Table is read-only. No editing allowed.", std::chrono::seconds(1));
    } else if (cursor_.stored_rows() == 0 && fox_alert(app_, "Database is empty, add a record?")) {
        // Reached only if the table stores no rows at all. Rows that are merely hidden by the view
        // or filter don't bring up the question.
        cursor_.append();
        (void)commit_or_revert(app_.ui, cursor_);
    }
    // Comes before has_row_ is read, because show_row may move the cursor off a row that has left
    // the view.
    show_row();
    has_row_ = cursor_.has_row();
}

// Waits for the window to open, and goes through step so that the picked row reaches the boxes.
void RecordBrowser::start_in_pick_list() {
    screen_.on_open(step([this] { loc_dlog(); }));
}

void RecordBrowser::on_activation(bool active) {
    if (active) {
        // Rows may have changed while another window was in front, so the buttons' condition is
        // read anew.
        has_row_ = cursor_.has_row();
    } else if (editing() && !app_.ui.in_modal_window() && app_.ui.owns(QApplication::activeWindow())) {
        screen_.raise();
        screen_.activateWindow();
        notice(app_.ui, finish_your_edits);
    }
}

// Tests the mode after the action, not before. Next only moves the cursor, and show_row then fills
// the boxes; Add switches to editing, so its new row isn't overwritten. Table errors go to
// report_error if the variant has one and are thrown on otherwise.
Action RecordBrowser::step(Action action) {
    return [this, action = std::move(action)] {
        try {
            action();
            if (!editing())
                show_row();
        } catch (const tables::Error& error) {
            if (!variant_.report_error)
                throw;
            variant_.report_error(QString::fromUtf8(error.what()));
        }
    };
}

Button RecordBrowser::browse_button(const QString& caption, const QString& hint, Action action) {
    return button(caption, step(std::move(action))).hint(hint).enabled_when([this] {
        return !editing() && has_row_;
    });
}

Item RecordBrowser::buttons(const Items& more, const Items& after_exit) {
    const auto viewing = [this] { return !editing(); };
    // Stays true during an edit, because the same button is then Save.
    const auto may_change = [this] { return editing() || (has_row_ && !read_only_); };
    Items bar{browse_button("&Prev", "Go to previous record.", [this] { previous(); }).named("prev_btn"),
              browse_button("&Next", "Go to next record.", [this] { next(); }).named("next_btn"),
              browse_button("&Browse", "Locate a record.", [this] { loc_dlog(); }).named("loc_btn"),
              button("&Add", step([this] { add(); }))
                  .hint("Add a new record.")
                  .enabled_when([this] { return !editing() && !read_only_; })
                  .named("add_btn"),
              button([this] { return editing() ? QString("&Save") : variant_.edit_caption; },
                     step([this] { editing() ? save() : edit(); }))
                  .hint("Edit current record.")
                  .enabled_when(may_change)
                  .named("edit_btn"),
              // Two buttons that take turns in one place, since Escape must never mean Delete.
              button("&Delete", step([this] { remove(); }))
                  .hint("Delete current record.")
                  .enabled_when(may_change)
                  .visible_when(viewing)
                  .named("del_btn"),
              button("&Cancel", step([this] { cancel(); })).cancels().on_escape().visible_when([this] {
                  return editing();
              })};
    bar.insert(bar.end(), more.begin(), more.end());
    bar.push_back(
        button("E&xit", screen_.closer()).hint("Close screen.").enabled_when(viewing).named("exit_btn"));
    bar.insert(bar.end(), after_exit.begin(), after_exit.end());
    return Column{separator(), Buttons(bar)};
}

} // namespace ksw
