// Packing tables and rebuilding their indexes.
#include "data/reindex.h"

#include "data/fault_text.h"
#include "data/schema/catalog.h"
#include "data/schema/notes.h"
#include "data/shared_tables.h"
#include "data/structure_check.h"
#include "platform/tables/format/names.h"

#include <algorithm>

namespace ksw {
namespace {

constexpr int purge_age_in_days = 90;
constexpr std::string_view notes_sort = "notes_sort";

bool has_proper_tags(tables::Database& database, std::string_view table) {
    const std::vector<tables::TagSpec>& proper = schema::table(table).tags;
    try {
        const std::vector<tables::TagSpec> found = database.open(table, {}, tables::Access::read_only).tags();
        return std::is_permutation(found.begin(), found.end(), proper.begin(), proper.end());
    } catch (const tables::Error&) {
        return false;
    }
}

/// None for an archived copy, which is widened to its live table before it takes a row.
std::vector<Shortfall> shortfalls_of(tables::Database& database, const std::string& name) {
    if (name.find('/') != std::string::npos)
        return {};
    return structure_shortfalls(name, tables::read_structure(database.folder() / (name + ".dbf")),
                                name + ".dbf");
}

void mend_index(tables::Database& database, std::string_view table, const tables::Progress& progress) {
    if (!has_proper_tags(database, table))
        tables::rebuild_tags(database, table, schema::table(table).tags, progress);
}

tables::FieldNames duplicate_key() {
    return names_of({notes::client_id, notes::line, notes::notedate, notes::begin, notes::end, notes::com[1],
                     notes::person});
}

/// Takes the run of equal tasks that `sorted` stands on, and gives the one to keep: one that is still to be
/// done, if there is any.
Record take_run(tables::Cursor& sorted, const tables::FieldNames& key) {
    Record kept = Record::copy_of(sorted);
    const auto same = [&](const std::string& field) { return sorted.value(field) == kept.value(field); };
    while (sorted.next() && std::all_of(key.begin(), key.end(), same)) {
        if (kept[notes::doneyet] || !sorted[notes::doneyet])
            kept = Record::copy_of(sorted);
    }
    return kept;
}

} // namespace

void pack_and_reindex(tables::Database& database, std::string_view table, const tables::Progress& progress,
                      const tables::Filter& keep) {
    mend_index(database, table, progress);
    tables::pack(database, table, keep, progress);
}

void rebuild_tasks(tables::Database& database, QDate today, const tables::Progress& progress) {
    // Nobody may slip a task in between the sorting and the replacing.
    const auto writing = database.lock_for_writing();
    mend_index(database, notes::table, progress);
    const tables::FieldNames key = duplicate_key();
    {
        tables::Cursor tasks = database.open(notes::table, {}, tables::Access::exclusive);
        tasks.set_filter([oldest = today.addDays(-purge_age_in_days)](const Row& task) {
            return !task[notes::notedate].isValid() || task[notes::notedate] >= oldest;
        });
        tables::copy_rows(tasks, database, notes_sort, key, progress);
    }
    {
        tables::Cursor sorted = database.open(notes_sort);
        const std::int64_t total = sorted.stored_rows();
        const auto next_task = [&](Record& task) {
            while (sorted.has_row()) {
                if (progress)
                    progress(sorted.record_number(), total);
                const Record kept = take_run(sorted, key);
                // The very last row stays even without an owner, so that the table is never emptied.
                if (!is_blank(kept, notes::client_id) || !sorted.has_row()) {
                    task.copy_from(kept);
                    return true;
                }
            }
            return false;
        };
        tables::create_table(database, notes::table, sorted.structure(), schema::table(notes::table).tags,
                             next_task);
    }
    tables::copy_rows(database.open(notes::table), database, notes_sort, {}, progress);
}

QStringList rebuild_all_indexes(tables::Database& database) {
    try {
        // A newer program's folder stands in the way of every table alike, and is named once.
        const tables::Database::Lock lock = database.lock_for_reading();
    } catch (const tables::WrittenByNewer&) {
        throw;
    } catch (const tables::Error&) {
        // Each table names it, as it does.
    }
    QStringList faults;
    for (const schema::Table& table : schema::all_tables()) {
        for (const std::string& name : {std::string(table.name), archived(table.name)}) {
            try {
                if (!database.exists(name))
                    continue;
                if (table.tags.empty()) {
                    (void)clear_index_claim(database, name);
                    continue;
                }
                // Tags made of a field of another type, or of none, cannot be built: this is no cure for it.
                if (const auto shortfalls = shortfalls_of(database, name); needs_backup(shortfalls)) {
                    QStringList texts;
                    for (const Shortfall& shortfall : shortfalls)
                        texts << QString::fromStdString(shortfall.text);
                    faults << texts.join(' ') +
                                  " Its tags cannot be made of such fields: only the backup mends it.";
                    continue;
                }
                tables::rebuild_tags(database, name, table.tags);
            } catch (const tables::Error& error) {
                faults << table_left_as_it_was(error);
            }
        }
    }
    return faults;
}

bool clear_index_claim(tables::Database& database, const std::string& table) {
    try {
        (void)database.open(table, {}, tables::Access::read_only);
    } catch (const tables::FileFault& fault) {
        if (fault.reason() != std::errc::no_such_file_or_directory ||
            !QString::fromStdString(fault.file()).endsWith(".cdx", Qt::CaseInsensitive))
            return false;
        tables::rebuild_tags(database, table, {});
        return true;
    } catch (const tables::Error&) {
        // Any other fault of the table is no index's, and verify names it with its own cure.
    }
    return false;
}

QString table_left_as_it_was(const tables::Error& error) {
    if (dynamic_cast<const tables::InUse*>(&error))
        return QString::fromUtf8(error.what()) +
               " Close Kestrowe at every desk that uses this folder, then try again.";
    // The job itself was the cure that the usual words would offer for a damaged file, unless the engine has
    // named another.
    if (const auto* damaged = dynamic_cast<const tables::Damaged*>(&error); damaged && damaged->names_cure())
        return QString::fromUtf8(error.what());
    if (dynamic_cast<const tables::Damaged*>(&error))
        return QString::fromUtf8(error.what()) +
               " Only the backup mends it, since any other mending would be a guess.";
    return fault_text(error).replace("\n\n", " ");
}

QList<FolderFault> verify_all_tables(tables::Database& database) {
    QList<FolderFault> faults;
    try {
        // A journal that cannot be finished stands in the way of every table alike.
        const tables::Database::Lock lock = database.lock_for_reading();
    } catch (const tables::Damaged& error) {
        if (tables::cure_for(error) == tables::Cure::set_aside)
            return {FolderFault{QString::fromUtf8(error.what()), tables::Cure::set_aside}};
    } catch (const tables::WrittenByNewer& error) {
        return {FolderFault{QString::fromUtf8(error.what()), tables::Cure::newer_program}};
    }
    for (const schema::Table& table : schema::all_tables()) {
        for (const std::string& name : {std::string(table.name), archived(table.name)}) {
            const auto fault = [&](const std::string& text, tables::Cure cure) {
                faults << FolderFault{QString::fromStdString(name + ": " + text), cure};
            };
            constexpr auto reindex = tables::Cure::rebuild_tags;
            try {
                if (!database.exists(name))
                    continue;
                const std::vector<Shortfall> shortfalls = shortfalls_of(database, name);
                for (const Shortfall& shortfall : shortfalls)
                    faults << FolderFault{QString::fromStdString(shortfall.text), shortfall.cure};
                // The backup mends its tags and rows too, whose faults would only follow from its fields.
                if (needs_backup(shortfalls))
                    continue;
                const tables::Cursor opened = database.open(name, {}, tables::Access::read_only);
                const std::vector<tables::TagSpec> present = opened.tags();
                for (const tables::TagSpec& tag : table.tags) {
                    const auto found =
                        std::find_if(present.begin(), present.end(), [&](const tables::TagSpec& it) {
                            return tables::same_name(it.name, tag.name);
                        });
                    if (found == present.end())
                        fault("the tag " + tag.name + " is missing.", reindex);
                    else if (!tables::same_name(found->expression, tag.expression))
                        fault("the tag " + tag.name + " has the key " + found->expression + " in place of " +
                                  tag.expression + ".",
                              reindex);
                }
                for (const tables::Fault& found : tables::find_faults(database, name)) {
                    // Files to take as they are, beside fields that Kestrowe lacks, are the same fault seen
                    // from the files: repair leaves them to the cure of the fields.
                    if (shortfalls.empty() || found.cure != tables::Cure::take_as_it_is)
                        fault(found.text, found.cure);
                }
            } catch (const tables::Error& error) {
                fault(error.what(), tables::cure_for(error));
            }
        }
    }
    return faults;
}

} // namespace ksw
