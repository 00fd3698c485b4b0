// Gathering the tables, lists, variables and functions of a report.
#include "shell/printing/office_context.h"

#include "data/schema/auto.h"
#include "data/schema/catalog.h"
#include "data/schema/pass.h"
#include "platform/fields/display.h"
#include "platform/reportwriter/layout/store.h"
#include "shell/app.h"
#include "shell/printing/letter_functions.h"

namespace ksw {
namespace {

using reportwriter::Context;
using reportwriter::Value;

void add_shared_tables(Context& context, SharedTables& shared) {
    // These two are named by hand in addition to the names from the schema. An alias for which
    // `find` has no cursor is skipped.
    QStringList aliases{"docs_4_pass", "lookup_driver"};
    for (const schema::Table& table : schema::all_tables())
        aliases << QString::fromLatin1(table.name.data(), std::ssize(table.name));
    for (const QString& alias : aliases)
        if (const tables::Cursor* cursor = shared.find(alias.toStdString()))
            context.tables.emplace(alias, cursor);
}

void add_shared_lists(Context& context, SharedTables& shared, const Row& client) {
    // The key is worked out when a list asks for it, so it follows the row as it moves. The lambda
    // refers to the row and the field, which must outlive the context. An empty field gives an
    // empty key and does not go through `whole_key`.
    const auto key_in = [](const Row& row, const Text& field) {
        return [&row, &field] { return row[field].isEmpty() ? std::string() : whole_key(field, row[field]); };
    };
    for (const char* alias : {"auto2", "defends", "clidocs", "comments", "expenses", "pass", "notes", "sr1"})
        if (tables::Cursor* cursor = shared.find(alias))
            context.lists.emplace(alias,
                                  Rows::matching(*cursor, "client_id", key_in(client, auto_::client_id)));
    // Keyed by the shared `pass` cursor, not by the client, so the list depends on which passenger
    // that cursor stands on.
    context.lists.emplace("docs_4_pass",
                          Rows::matching(shared.docs_4_pass, "pass_id", key_in(shared.pass, pass::pass_id)));
    context.lists.emplace("offices", Rows::all(shared.offices));
}

void add_run_state(Context& context, const RunState& state) {
    // Variables refer to the state and are read when the report uses them. `enveline1` therefore
    // shows what `enve1` stored earlier in the same run. `state` must outlive the context.
    const auto expose = [&context](const QString& name, const auto& variable) {
        context.variables.emplace(name, [&variable] { return Value(variable); });
    };
    expose("comp_user", state.comp_user);
    expose("longuser", state.longuser);
    expose("sender", state.sender);
    expose("sender2", state.sender2);
    expose("longdate", state.longdate);
    expose("selected_comments", state.selected_comments);
    expose("date_range_legend", state.date_range_legend);
    expose("ok2printunderline", state.ok2printunderline);
    expose("comboname_display", state.comboname_display);
    expose("whereami", state.whereami);
    for (std::size_t line = 0; line < state.enveline.size(); ++line)
        expose(QString("enveline%1").arg(line + 1), state.enveline.at(line));
    // Letters compare or print this as text, so it is given as a word and not as a flag.
    context.variables.emplace("is_work_comp_case",
                              [&state] { return QString(state.is_work_comp_case ? "YES" : "NO"); });
    // Each letter screen sets only some of these, and every letter must print from all of them.
    for (const char* name :
         {"document_id", "whatdidiprint", "form_let_lethead", "showdoc", "showdef", "showpass"})
        context.variables.emplace(name, [] { return QString(); });
}

void add_field_names(Context& context) {
    for (const schema::Table& table : schema::all_tables())
        for (const Field& field : table.fields) {
            // Entered by the stored name alone, without the table, so fields of that name in
            // several tables share one entry.
            if (schema::is_secret(field))
                context.hidden_fields.emplace(field.stored_name());
            // Only names that differ from the stored one need an entry. `section` drops the table,
            // so "auto.pass_list" would be entered as "pass_list". When two tables use the same
            // name, the first one entered stays.
            if (field.name.view() != field.stored_name())
                context.stored_names.emplace(field.qualified_name().section('.', 1), field.stored_name());
        }
}

} // namespace

// The report's own names go in first, since `emplace` leaves a name that is there already.
Context office_context(App& app, const Report& report) {
    Context context{.rows = report.rows, .picture_folder = app.folder.path(), .now = app.clock.now()};
    for (const auto& [alias, row] : report.tables)
        context.tables.emplace(alias.toLower(), row);
    for (const auto& [alias, rows] : report.lists)
        context.lists.emplace(alias.toLower(), rows);
    // The value is copied and stays fixed for the report, unlike the run state.
    for (const auto& variable : report.variables)
        context.variables.emplace(variable.first.toLower(), [value = variable.second] { return value; });
    add_run_state(context, app.state);
    add_field_names(context);
    // With the tables closed, a report has only what it brought along, the run state and the field
    // names, and none of the letter functions.
    if (app.tables.is_open()) {
        // Another desk may have changed the letterhead, the signature or the office's address.
        app.tables.settings.refresh();
        add_shared_tables(context, app.tables);
        // This needs the shared tables to be in place, since `at` throws when there is no "auto".
        // A report that runs through `auto` itself takes the client from its own rows; otherwise
        // an `auto` supplied by the report comes before the shared one. The lists and functions
        // keep this reference, so it must not refer to a local copy.
        const Row& client =
            report.rows.alias() == "auto" ? *report.rows.resting_row() : *context.tables.at("auto");
        add_shared_lists(context, app.tables, client);
        context.functions = letter_functions(client, app.tables.pass, app.state);
    }
    return context;
}

reportwriter::Document compose_report(App& app, const Report& report,
                                      const reportwriter::Progress& progress) {
    // The context exists only for this call, so `app` and `report` need to last no longer than the
    // composing does.
    return compose(reportwriter::LayoutStore(app.folder.path()).load(report.layout),
                   office_context(app, report), progress);
}

} // namespace ksw
