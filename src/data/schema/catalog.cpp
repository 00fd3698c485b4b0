// Gathers the declared fields into tables, and gives those their tags.
#include "data/schema/catalog.h"

#include "data/passwords.h"
#include "declared_fields.h"
#include "platform/fields/code_page.h"
#include "platform/tables/format/names.h"
#include "platform/tables/outcome.h"

#include <algorithm>

namespace ksw::schema {
namespace {

using tables::same_name;

// Turns the declared fields into a list of tables, built once, that every lookup here searches.
// The collector groups the fields by table and asks this function for each table's tags;
// `find_table` then serves `table` and `find_field`. Names are matched exactly here, unlike in the
// lookups, because the collector passes the `table` constants themselves. A table that is not
// listed, such as `offices`, gets no tags.
std::vector<tables::TagSpec> tags_of(std::string_view table) {
    const tables::TagSpec client_id{"client_id", "client_id"};
    // Same key as the tag `client_id` under a second name, so code that selects either tag gets
    // the same order.
    const tables::TagSpec id{"id", "client_id"};
    // DTOS writes a date as yyyymmdd, so rows with equal names sort by date. In `clidocs` the key
    // is 15 + 13 + 12 + 8 = 48 characters.
    const tables::TagSpec comboname{"comboname",
                                    "UPPER(clilname)+UPPER(clifname)+UPPER(climname)+DTOS(accdate)"};
    // `capitals("casenum")` gives the tag `casenum` on UPPER(casenum). A value sought through such
    // a tag has to be in capitals too.
    const auto capitals = [](const std::string& field) {
        return tables::TagSpec{field, "UPPER(" + field + ")"};
    };
    const std::vector<std::pair<std::string_view, std::vector<tables::TagSpec>>> tags{
        {auto_::table,
         {comboname,
          capitals("casenum"),
          {"statute", "statute"},
          client_id,
          capitals("cliclaimno"),
          capitals("clidrnum"),
          capitals("socsecnum"),
          capitals("carlicense")}},
        {auto2::table, {id, client_id, comboname}},
        {defends::table, {id, client_id, capitals("claimnum"), capitals("veclicnum"), capitals("casenum")}},
        {clidocs::table, {client_id, {"pass_id", "pass_id"}, comboname}},
        {comments::table, {client_id, comboname}},
        {pass::table, {client_id, {"passname", "UPPER(passlname)+UPPER(passfname)+DTOS(passdob)"}}},
        {expenses::table, {client_id, comboname}},
        {final_::table, {client_id, comboname}},
        {notes::table,
         {client_id,
          {"cal_combo", "UPPER(cal_combo)+DTOS(notedate)+extra1"},
          {"notedate", "DTOS(notedate)+extra1"}}},
        {sr1::table, {client_id}},
        {items_rec::table, {{"cli_id", "client_id"}}},
        {let_prog::table, {client_id}},
        {tele::table, {{"callwasfor", "UPPER(callwasfor)+DTOS(call_date)"}, {"calldate", "DTOS(call_date)"}}},
        {rolodex::table, {{"category", "UPPER(category)+UPPER(rolocomp)"}, capitals("rolocomp")}},
        {form_let::table, {{"letorder", "sort_order"}, {"descrip", "UPPER(letdescrip)"}}},
    };
    for (const auto& [name, specs] : tags)
        if (name == table)
            return specs;
    return {};
}

// Relies on the fields of one table arriving together: a table that came back after another would
// get a second entry, and `find_table` would see only the first.
class Collector {
public:
    void operator()(const Field& field) {
        // The test for empty comes first because `back()` needs at least one table.
        if (tables_.empty() || tables_.back().name != field.table)
            tables_.push_back({.name = field.table, .tags = tags_of(field.table)});
        tables_.back().fields.push_back(field);
    }
    template <class F, std::size_t N>
    void operator()(const Family<F, N>& family) {
        // Members are added in order, so a family of 18 becomes 18 adjacent columns before the
        // next declaration.
        for (const Field& member : family)
            (*this)(member);
    }

    // Empties the collector, hence the `&&`. Structures wait until now because each needs its
    // table's complete list of fields.
    std::vector<Table> finish() && {
        for (Table& table : tables_) {
            std::vector<tables::FieldSpec> specs;
            for (const Field& field : table.fields)
                specs.push_back(field.spec());
            table.structure = tables::Structure(std::move(specs));
        }
        // Without the move, the member would be copied.
        return std::move(tables_);
    }

private:
    std::vector<Table> tables_;
};

} // namespace

const std::vector<Table>& all_tables() {
    // Built on the first call and never changed, so pointers and references into it stay valid
    // while the program runs.
    static const std::vector<Table> tables = [] {
        Collector collector;
        visit_declared_fields(collector);
        return std::move(collector).finish();
    }();
    return tables;
}

const Table* find_table(std::string_view alias) {
    // An alias is replaced by the real table's name before the search, so the result for
    // `docs_4_pass` has the name `clidocs`.
    if (same_name(alias, "docs_4_pass"))
        alias = clidocs::table;
    else if (same_name(alias, "lookup_driver"))
        alias = auto_::table;
    for (const Table& table : all_tables())
        if (same_name(table.name, alias))
            return &table;
    return nullptr;
}

const Table& table(std::string_view alias) {
    if (const Table* found = find_table(alias))
        return *found;
    throw tables::Error("There is no table named " + from_code_page(alias).toStdString() + ".");
}

std::optional<Field> find_field(const QString& qualified_name) {
    const Table* table = find_table(qualified_name.section('.', 0, 0).trimmed().toStdString());
    if (!table)
        return {};
    // Takes everything after the first dot. Without a dot this is empty, so "clilname" alone is
    // taken as a table name.
    const std::string name = qualified_name.section('.', 1).trimmed().toStdString();
    for (const Field& field : table->fields)
        if (same_name(field.name.view(), name) || same_name(field.stored_name(), name))
            return field;
    return {};
}

// Only the stored name counts, not the table, so a field with such a name is secret wherever it is
// declared.
bool is_secret(std::string_view field_name) {
    return std::any_of(password_fields.begin(), password_fields.end(), [&](const PasswordField& password) {
        return same_name(password.mask.stored_name(), field_name) ||
               same_name(password.hash.stored_name(), field_name);
    });
}

} // namespace ksw::schema
