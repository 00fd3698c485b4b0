// Opening and relating the shared tables.
#include "data/shared_tables.h"

#include "data/file_names.h"
#include "data/repair.h"
#include "data/schema/auto.h"
#include "data/schema/pass.h"
#include "data/schema/sr1.h"
#include "data/schema/usesys.h"
#include "data/structure_check.h"
#include "platform/tables/format/names.h"
#include "platform/tables/maintenance.h"

#include <algorithm>

namespace ksw {
namespace {

using tables::Cursor;
using tables::same_name;

struct Slot {
    std::string_view alias;
    Cursor SharedTables::*cursor;
    std::string_view order{};
    std::string_view table = alias;
};

constexpr std::array<Slot, 14> shared_slots{{
    {"auto", &SharedTables::auto_, "comboname"},
    {"auto2", &SharedTables::auto2, "id"},
    {"defends", &SharedTables::defends, "id"},
    {"settings", &SharedTables::settings},
    {"usesys", &SharedTables::usesys},
    {"rolodex", &SharedTables::rolodex, "category"},
    {"clidocs", &SharedTables::clidocs, "client_id"},
    {"docs_4_pass", &SharedTables::docs_4_pass, "pass_id", "clidocs"},
    {"comments", &SharedTables::comments, "client_id"},
    {"expenses", &SharedTables::expenses, "client_id"},
    {"pass", &SharedTables::pass, "client_id"},
    {"notes", &SharedTables::notes, "notedate"},
    {"offices", &SharedTables::offices},
    {"lookup_driver", &SharedTables::lookup_driver, "comboname", "auto"},
}};

/// The archive's structure widened to hold every field of the live table, or nothing when it already does.
/// A field kept there in another type cannot be widened without losing what the archive holds, so it throws.
std::optional<tables::Structure> widened(const tables::Structure& live, const tables::Structure& closed,
                                         std::string_view table) {
    std::vector<tables::FieldSpec> fields = closed.fields();
    bool changed = false;
    for (const tables::FieldSpec& field : live.fields()) {
        const auto index = closed.find(field.name);
        if (!index) {
            fields.push_back(field);
            changed = true;
            continue;
        }
        tables::FieldSpec& kept = fields[*index];
        if (kept.type != field.type)
            throw tables::Error("The archive's table " + std::string(table) + " keeps the field " +
                                field.name +
                                " in another form than the live table, so it cannot take that table's rows.");
        if (kept.width < field.width || kept.decimals < field.decimals) {
            kept.width = std::max(kept.width, field.width);
            kept.decimals = std::max(kept.decimals, field.decimals);
            changed = true;
        }
    }
    return changed ? std::optional(tables::Structure(std::move(fields))) : std::nullopt;
}

/// An archive made before the live tables gained a field, or widened one, would drop or cut it.
void fit_archive_to_live_tables(tables::Database& database) {
    for (const std::string_view table : archived_tables) {
        const std::string closed = archived(table);
        const std::optional<tables::Structure> structure =
            widened(database.open(table).structure(), database.open(closed).structure(), table);
        if (structure)
            tables::change_structure(database, closed, *structure);
    }
}

std::string located(std::string_view table, bool using_closed_dir) {
    const auto is_it = [table](std::string_view name) { return same_name(name, table); };
    const bool in_archive =
        using_closed_dir && std::any_of(archived_tables.begin(), archived_tables.end(), is_it);
    return in_archive ? archived(table) : std::string(table);
}

QString archive_path(const tables::Database& database) {
    return path_in_folder(from_path(database.folder()), QString::fromUtf8(archive_folder));
}

} // namespace

std::string archived(std::string_view table) {
    return std::string(archive_folder) + '/' + std::string(table);
}

void complete_archive_folder(tables::Database& database) {
    make_folder(in_data_folder(from_path(database.folder()), archive_path(database)));
    // Another desk that starts at the same moment must not replace a table that this one has begun to use.
    {
        const auto lock = database.lock_for_writing();
        for (const std::string_view table : archived_tables)
            if (!database.exists(archived(table)))
                tables::copy_structure(database.open(table), database, archived(table));
    }
    fit_archive_to_live_tables(database);
}

void SharedTables::openfile(RecordNumber qm_recno, bool using_closed_dir) {
    std::vector<Cursor> opened;
    opened.reserve(shared_slots.size());
    for (const Slot& slot : shared_slots) {
        const std::string name = located(slot.table, using_closed_dir);
        opened.push_back(database_.open(name));
        // Before anybody types a value that the table would cut or refuse at every save, and before a tag
        // is read whose key a field of another type would spoil.
        require_full_structure(database_, name, opened.back().structure());
        // A table of a folder from before the stamps gets them, so that its files can be told from others'.
        tables::stamp_table(database_, name);
        // A file of another moment would refuse every save of the day; the office hears of it now.
        require_in_step(database_, name);
        opened.back().set_order(slot.order);
        opened.back().first();
    }
    std::optional<Cursor> opened_sr1;
    if (database_.exists(sr1::table)) {
        opened_sr1 = database_.open(sr1::table);
        require_full_structure(database_, sr1::table, opened_sr1->structure());
        opened_sr1->set_order("client_id");
        opened_sr1->first();
    }

    close();
    for (std::size_t i = 0; i < shared_slots.size(); ++i)
        this->*shared_slots[i].cursor = std::move(opened[i]);
    sr1 = std::move(opened_sr1);
    open_ = true;
    using_closed_dir_ = using_closed_dir;

    pass.relate(docs_4_pass, pass::pass_id.stored_name());
    for (Cursor* child : {&auto2, &defends, &clidocs, &comments, &pass})
        auto_.relate(*child, auto_::client_id.stored_name());
    auto_.sync_children();

    database_.set_retries(30);
    set_user(qm_recno);
}

void SharedTables::set_user(RecordNumber qm_recno) {
    user_row_ = qm_recno;
    // The flag only informs others, so a row that somebody has locked does not keep its user out.
    (void)mark_online(true);
    usesys.go(qm_recno);
}

void SharedTables::close() {
    for (const Slot& slot : shared_slots)
        this->*slot.cursor = Cursor();
    sr1.reset();
    open_ = false;
}

QDir SharedTables::ksw_start_dir() const {
    return from_path(database_.folder());
}

QDir SharedTables::data_dir() const {
    return using_closed_dir_ ? QDir(archive_path(database_)) : ksw_start_dir();
}

Cursor SharedTables::open(std::string_view table, std::string_view order) const {
    return database_.open(located(table, using_closed_dir_), order);
}

const Cursor* SharedTables::find(std::string_view alias) const {
    if (!open_)
        return nullptr;
    for (const Slot& slot : shared_slots)
        if (same_name(slot.alias, alias))
            return &(this->*slot.cursor);
    return sr1 && same_name(alias, sr1::table) ? &*sr1 : nullptr;
}

Cursor* SharedTables::find(std::string_view alias) {
    return const_cast<Cursor*>(std::as_const(*this).find(alias));
}

const Cursor& SharedTables::cursor_of(const Field& field) const {
    if (const Cursor* cursor = find(field.table))
        return *cursor;
    throw tables::Error("The table " + std::string(field.table) + " is not open.");
}

Cursor& SharedTables::cursor_of(const Field& field) {
    return const_cast<Cursor&>(std::as_const(*this).cursor_of(field));
}

tables::Outcome SharedTables::mark_online(bool online) {
    Cursor user = database_.open(usesys::table);
    return user.go(user_row_) ? user.write(usesys::is_online, online) : tables::Outcome{};
}

} // namespace ksw
