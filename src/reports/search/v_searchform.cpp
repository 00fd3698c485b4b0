// The unlimited search: finds the client to whom a value in any field of the case tables belongs.
#include "data/client_links.h"
#include "data/schema/auto.h"
#include "platform/forms/kit.h"
#include "platform/forms/progress.h"
#include "reports/reports.h"
#include "reports/search/field_search.h"
#include "shell/gates.h"
#include "shell/screens.h"

namespace ksw::reports {

using namespace forms;

namespace {

// The choices run in order: a table fills the field list, a field decides which value box shows,
// and leaving that box makes Search available. A search then lists the matching rows, and the row
// on which the list is left decides the client shown on the main screen.
class SearchForm {
public:
    explicit SearchForm(App& app) : app_(app), client_at_opening_(app.tables.auto_.record_number()) {}
    void run() { screen_.run(content()); }

private:
    Item content() {
        // Both boxes edit value_; only the one that fits the chosen field's type is visible, so
        // they never compete for it.
        const auto value_box = [this](Box box, bool for_dates) {
            return box.width(24)
                .called("3. Equal To What Value")
                .visible_when([this, for_dates] { return searches_dates() == for_dates; })
                .on_leave([this] { take_value(); });
        };
        return Column{
            Columns{
                Column{heading("1. Select Table"), List(table_line_, table_names_, 14)
                                                       .lines(12)
                                                       .on_choose([this] { choose_table(); })
                                                       .called("1. Select Table")},
                Column{heading("2. Select  Which Field"),
                       List(field_line_, field_names_, 18)
                           .lines(12)
                           .on_choose([this] { choose_field(); })
                           .enabled_when([this] { return !fields_.empty() && !field_; })
                           .called("2. Select  Which Field")},
                Column{heading("3. Equal To What Value"), value_box(text(value_, 254).named("text"), false),
                       value_box(text(value_, 10).mask("99/99/9999").named("date"), true),
                       note("Double-click a table, then one of its fields; type the value and press Tab.")}},
            panel(Column{label([this] { return search_line_; }).elided().named("search_line"),
                         label([this] { return client_line_; }).bold().elided().named("client_line")}),
            Buttons{button("&Search", [this] { search(); }).enabled_when([this] { return ready_; }),
                    button("E&xit", screen_.closer()).cancels().on_escape()}};
    }

    // False while no field is chosen, so the text box is the one shown at first.
    bool searches_dates() const { return field_ && field_->type == FieldType::date; }

    // Clearing field_ is what makes the field list usable again: it is enabled only while no field
    // is chosen, so a second field of the same table needs the table chosen anew.
    void choose_table() {
        table_ = table_names_.at(table_line_ - 1).toLower().toStdString();
        fields_.clear();
        field_names_.clear();
        field_.reset();
        field_line_ = 0;
        // fields_ and field_names_ grow together, so one index finds both the field and its
        // heading here, in choose_field and in browse.
        for (const tables::FieldSpec& spec : app_.tables.find(table_)->structure().fields()) {
            fields_.push_back(field_from(table_, spec));
            field_names_ << QString::fromStdString(spec.name).toUpper();
        }
    }

    void choose_field() {
        field_ = fields_.at(field_line_ - 1);
        // The value is dropped only when the kind of box changes: going from a text field to a
        // date field clears it, going from one date field to another keeps it. The same step
        // records the new kind for the next choice.
        if (std::exchange(value_is_date_, searches_dates()) != searches_dates())
            value_.clear();
        // The refresh comes first, so that the box for the new type is showing when it is given
        // the focus.
        screen_.refresh();
        screen_.focus(searches_dates() ? "date" : "text");
    }

    // The raw value stands in the search line until search() replaces it with the full
    // description.
    void take_value() {
        search_line_ = value_;
        ready_ = true;
    }

    void search() {
        // Each press uses up the readiness, even one that ends early; leaving a value box restores
        // it.
        ready_ = false;
        if (!field_)
            return;
        const std::optional<FieldSearch> wanted = field_search(*field_, value_);
        if (!wanted)
            return tell(app_.ui, "Search Is Available Only On Character and Date Type Fields");
        search_line_ = wanted->description;
        tables::Cursor rows = app_.tables.find(table_)->clone();
        auto found = showing_progress(app_.ui, "Searching...", [&](const KeepGoing& keep_going) {
            return select_rows(rows, wanted->passes, keep_going);
        });
        // Only a stopped search ends here. One without matches goes on, shows a count of 0 and
        // then reports that no record was found.
        if (!found)
            return;
        // browse moves rows itself, so the client taken on the next line is the one of the row
        // last stood on, not of the first match.
        browse(rows, std::move(*found));
        move_to_client(rows[auto_::client_id]);
    }

    /// Leaves the cursor on the row that the user leaves the window on.
    void browse(tables::Cursor& rows, std::vector<RecordNumber> found) {
        std::vector<GridColumn> columns;
        for (std::size_t index = 0; index < fields_.size(); ++index)
            columns.push_back(column(field_names_.at(static_cast<qsizetype>(index)), fields_[index]));
        // The grid opens on the first match; without matches the cursor is sent to record 0.
        rows.go(found.empty() ? 0 : found.front());
        const QString count = QString("Matching rows: %L1").arg(found.size());
        Screen window(app_.ui, {.name = "v_searchform_rows", .title = search_line_, .size = {820, 420}});
        window.run(
            Column{Grid(rows, std::move(columns)).only(std::move(found)).on_choose(window.closer()).stretch(),
                   Line{label(count), spacer(), button("&Close", window.closer()).on_escape()}});
    }

    void move_to_client(const QString& client_id) {
        tables::Cursor client = app_.tables.auto_.clone();
        // The blank id is ruled out first, so a row that names no client counts as not found.
        const bool found = !client_id.isEmpty() && go_to_client(client, client_id);
        client_line_ =
            found ? client[auto_::clilname] + ", " + client[auto_::clifname] + ", " + client[auto_::casenum]
                  : "Desired Record Not Found";
        // A miss returns to the client who was current when the form opened, not to the last one
        // found: opened on record 12 and moved to 40 by one search, the main screen goes back to
        // 12 if the next finds nobody.
        const RecordNumber target = found ? client.record_number() : client_at_opening_;
        // Unsaved edits of the main screen belong to the client on whom they were typed.
        if (target == app_.tables.auto_.record_number() || !may_leave_client(app_))
            return;
        // The shared cursor moves only after may_leave_client has agreed, and the refresh then
        // draws the new client.
        app_.tables.auto_.go(target);
        refresh_client_mainscr(app_);
    }

    App& app_;
    const RecordNumber client_at_opening_;
    const QStringList table_names_{"AUTO", "AUTO2", "PASS", "DEFENDS", "CLIDOCS"};
    std::string table_;
    std::vector<Field> fields_;
    QStringList field_names_;
    std::optional<Field> field_;
    int table_line_ = 0, field_line_ = 0;
    QString value_, search_line_, client_line_;
    bool value_is_date_ = false, ready_ = false;
    // Declared last because members are built in order of declaration, and this one needs app_.
    Screen screen_{app_.ui, {.name = "v_searchform", .title = "Search Form"}};
};

void v_searchform(App& app) {
    SearchForm(app).run();
}

} // namespace
} // namespace ksw::reports

void ksw::unlimited_search(App& app) {
    // The form is built only once the gate has let the user through.
    if (master_password_gate(app))
        reports::v_searchform(app);
}
