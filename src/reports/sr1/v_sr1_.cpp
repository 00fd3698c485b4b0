// The SR1 screen: the answers of the accident report that the case does not hold, and its printing.
#include "data/client.h"
#include "data/schema/auto.h"
#include "platform/forms/kit.h"
#include "reports/reports.h"
#include "reports/sr1/sr1_pages.h"
#include "reports/sr1/sr1_row.h"
#include "shell/dialogs.h"
#include "shell/edit_mode.h"
#include "shell/ksw_classes.h"
#include "shell/printing/printing.h"

#include <QScopedValueRollback>

namespace ksw::reports {

using namespace forms;

namespace {

/// The boxes work on cursors of their own, so Save and Cancel never touch the main screen's pending edits.
class Sr1Screen {
public:
    Sr1Screen(App& app, tables::Cursor client, tables::Cursor answers)
        : app_(app), client_(std::move(client)), answers_(std::move(answers)) {}
    void run() { screen_.run(content()); }

private:
    Item content() {
        const Condition changed = [this] { return client_.has_changes() || answers_.has_changes(); };
        const Condition clean = [changed] { return !changed(); };
        const QString banner = full_name(client_) + "    Case # : " + client_[auto_::casenum] +
                               "    Acc. : " + date_text(client_[auto_::accdate]);
        const Item ampm =
            within({shared_rows(app_), my_textbox(app_, [this] { return begin_ampm_change(); })},
                   combo(auto_::ampm, {"AM", "PM"}).called("AM/PM").stays_when_full());
        return Column{
            Line{heading("SR1 Data Input and Reports"), spacer(), label(banner).bold().named("banner")},
            Tabs(page_, sr1_pages(ampm)),
            Line{marked(button("&Save", [this] { save(); }).enabled_when(changed), changed, colors::alert,
                        "save_marker"),
                 button("&Cancel", [this] { cancel(); }).cancels().enabled_when(changed), spacer(),
                 button("&Print SR1 Report", [this] { print(); }).enabled_when(clean),
                 button("Preview &Report", [this] { preview(); }),
                 button("E&xit", screen_.closer()).enabled_when(clean)}};
    }

    /// A change of AM/PM alone does not light Save here: it waits in the main screen's edit mode, for the
    /// Save of either screen.
    bool begin_ampm_change() {
        if (!turn_off_controls_mainscr(app_))
            return false;
        if (!ampm_before_)
            ampm_before_ = app_.tables[auto_::ampm];
        return true;
    }

    void save() {
        std::vector<tables::Changes> changes{client_, answers_};
        if (ampm_before_)
            changes.push_back(tables::Changes::row(app_.tables.auto_, names_of({auto_::ampm})));
        const tables::FieldNames retyped = client_.changed_fields();
        if (!done(app_.ui, app_.database.commit(changes)))
            return;
        ampm_before_.reset();
        // Older typing in the same fields would now clash, and get the main screen's whole Save refused.
        if (!retyped.empty())
            app_.tables.auto_.revert_row(retyped);
    }

    void cancel() {
        for (tables::Cursor* rows : {&client_, &answers_}) {
            rows->revert();
            rows->refresh();
        }
        if (const auto before = std::exchange(ampm_before_, std::nullopt))
            app_.tables.set(auto_::ampm, *before);
    }

    /// Over the values as they stand on the screen, saved or not.
    Report form_page(const QString& layout) {
        shown_client_ = Record::copy_of(client_);
        shown_client_.set(auto_::ampm, app_.tables[auto_::ampm]);
        defendant_ = first_defendant(app_.tables, client_[auto_::client_id]);
        return {.layout = layout,
                .rows = Rows::current(answers_),
                .tables = {{"auto", &shown_client_}, {"defends", &defendant_}}};
    }

    void print() {
        if (print_report(app_, form_page("v_sr1_page1")) &&
            print_report(app_, form_page("v_sr1_page3"), {.flush = true}))
            tell_status(app_, "Your report has been sent to the printer.");
    }

    bool view(const QString& layout, const QString& prefix) {
        // On purpose, these files permit nothing, not even printing.
        return view_pdf(
            app_, form_page(layout),
            {.prefix = prefix, .permissions = reportwriter::Permissions::none(), .failure_icon = Icon::none});
    }

    void preview() {
        if (!view("v_sr1_page1", "temp_tickler_"))
            return;
        tell_status(app_, "Press OK to go to 2nd page of report");
        if (view("v_sr1_page3", "temp_tickler_X"))
            flush_printer_if_marked(app_);
    }

    Row* row_of(const Field& field) { return field.table == auto_::table ? &client_ : &answers_; }

    App& app_;
    tables::Cursor client_, answers_, defendant_;
    Record shown_client_;
    std::optional<QString> ampm_before_;
    int page_ = 1;
    Screen screen_{app_.ui,
                   {.name = "v_sr1_", .title = "SR1 - Data Input and Reports", .frame = Frame::no_close_box},
                   {[this](const Field& field) { return row_of(field); }, my_textbox(app_)}};
};

} // namespace
} // namespace ksw::reports

void ksw::v_sr1_(App& app) {
    tables::Cursor client = app.tables.open(auto_::table);
    if (!client.go(app.tables.auto_.record_number()) || client[auto_::client_id].isEmpty())
        return tell_status(app, "Select a saved client first. Process Aborted!");
    tables::Cursor answers = reports::open_sr1(app.tables);
    if (!forms::done(app.ui, reports::find_or_add_sr1_row(answers, app.tables)))
        return;
    const QScopedValueRollback active(app.state.sr1_active, true);
    reports::Sr1Screen(app, std::move(client), std::move(answers)).run();
}
