// Mending a damaged data folder: rows past a count are taken back only when whole and readable.
#include "data/repair.h"

#include "data/schema/catalog.h"
#include "data/shared_tables.h"
#include "data/structure_check.h"
#include "platform/fields/code_page.h"

#include <limits>
#include <map>
#include <set>

namespace ksw {
namespace {

std::vector<std::string> existing_tables(tables::Database& database) {
    std::vector<std::string> names;
    for (const schema::Table& table : schema::all_tables()) {
        for (std::string name : {std::string(table.name), archived(table.name)}) {
            if (database.exists(name))
                names.push_back(std::move(name));
        }
    }
    return names;
}

/// Before anything is changed, so that a refusal leaves the folder as it was.
void require_nobody_at_work(tables::Database& database, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        try {
            (void)database.open(name, {}, tables::Access::exclusive);
        } catch (const tables::InUse& error) {
            throw tables::InUse(std::string(error.what()) +
                                " Close Kestrowe at every desk that uses this folder, then repair again. "
                                "Nothing was changed.");
        } catch (const tables::Error&) {
            // A damaged table is for the repair to report.
        }
    }
}

/// Of the clients whose texts are lost, at start-up, where a box must stay readable.
constexpr std::size_t most_named = 12;

QString plural(std::uint64_t count, const char* what) {
    return QString::number(count) + ' ' + what + (count == 1 ? "" : "s");
}

/// The client of a row, as the office knows the client, or the row's number where the table names none.
QString owner_of(tables::Database& database, const std::string& table, tables::RecordNumber record) {
    const QString row = "row " + QString::number(record);
    try {
        tables::Cursor cursor = database.open(table, {}, tables::Access::read_only);
        const tables::Structure& fields = cursor.structure();
        if (!cursor.go(record) || !fields.find("clilname") || !fields.find("clifname"))
            return row;
        const auto text = [&cursor](const char* field) {
            return from_code_page(std::get<std::string>(cursor.value(field))).trimmed();
        };
        const QString number = fields.find("casenum") ? text("casenum") : QString();
        return text("clilname") + ", " + text("clifname") +
               (number.isEmpty() ? " (" + row + ")" : " (case " + number + ")");
    } catch (const tables::Error&) {
        return row;
    }
}

/// "Adams, Ann (case 10-0001): kindofinju, passengers; Baker, ..." in the order of the clients, the first
/// `most` of them.
QString by_client(tables::Database& database, const std::string& table,
                  const std::vector<std::pair<tables::RecordNumber, std::string>>& memos,
                  std::size_t most = std::numeric_limits<std::size_t>::max()) {
    std::map<tables::RecordNumber, std::pair<QString, QStringList>> lost;
    for (const auto& [record, field] : memos) {
        auto& [owner, fields] = lost[record];
        if (owner.isEmpty())
            owner = owner_of(database, table, record);
        fields << QString::fromStdString(field);
    }
    QStringList owners;
    for (const auto& [record, owner] : lost) {
        if (static_cast<std::size_t>(owners.size()) == most) {
            owners << "and " + plural(lost.size() - most, "client") + " more, whom repair names";
            break;
        }
        owners << owner.first + ": " + owner.second.join(", ");
    }
    return owners.join("; ");
}

/// Whether a live table holds every field that Kestrowe keeps there, as the type that it keeps it as.
bool keeps_its_fields(tables::Database& database, const std::string& name) {
    return name.find('/') != std::string::npos ||
           structure_shortfalls(name, tables::read_structure(database.folder() / (name + ".dbf")),
                                name + ".dbf")
               .empty();
}

/// One line for each kind of file that was taken as it is.
QStringList taken_lines(tables::Database& database, const std::string& name,
                        const tables::TakenAsItIs& taken) {
    const QString table = QString::fromStdString(name) + ".dbf",
                  memos = QString::fromStdString(name) + ".fpt";
    QStringList lines;
    if (taken.older_than_record)
        lines << table + ": taken as it is, though the journal records a later save of it.";
    if (taken.older_than_index)
        lines << table + ": taken as it is, though its index holds later saves.";
    if (taken.older_than_memos)
        lines << table + ": taken as it is with " + memos + ", to which texts had only been added since.";
    if (taken.memos_rewritten)
        lines << memos + ": taken as " + table + "'s own, as the other program that wrote the two left them.";
    if (taken.fields_changed)
        lines << memos + ": taken as " + table + "'s own with the fields that another program gave " + table +
                     ".";
    if (taken.memos_older) {
        QString line = memos + ": taken as it is, though older than " + table;
        if (taken.emptied.empty())
            line += "; it holds every text that the rows point to.";
        else // By client, since that is how the office will look for the texts to type again.
            line += ". These texts were not in it, and are now empty: " +
                    by_client(database, name, taken.emptied) + '.';
        lines << line;
    }
    return lines;
}

} // namespace

Repaired repair_folder(tables::Database& database) {
    // A journal whose save must not be done here refuses every lock, so no table could even be looked for
    // until it is set aside. Nobody can be at work meanwhile, and no desk would ever apply that save.
    Repaired repaired;
    if (const auto copy = tables::set_aside_journal(database))
        repaired.taken_back
            << "tables.jnl: set aside an unfinished save that must not be done here (of another folder, "
               "another moment of its files, or one that cannot be read), and kept the journal as it was "
               "in " +
                   QString::fromStdString(*copy) + '.';
    const std::vector<std::string> names = existing_tables(database);
    require_nobody_at_work(database, names);
    // First, since a claimed index that is missing stands in the way of every other step on the table.
    for (const schema::Table& table : schema::all_tables()) {
        for (const std::string& name : {std::string(table.name), archived(table.name)}) {
            try {
                if (table.tags.empty() && database.exists(name) && clear_index_claim(database, name))
                    repaired.taken_back << QString::fromStdString(name) +
                                               ".dbf: no longer claims an index, which a table without "
                                               "tags never has.";
            } catch (const tables::InUse&) {
                throw;
            } catch (const tables::Error& error) {
                repaired.left << table_left_as_it_was(error);
            }
        }
    }
    for (const std::string& name : names) {
        const QString file = QString::fromStdString(name) + ".dbf";
        try {
            const auto stamp_if_run_out = [&] {
                if (tables::stamp_afresh(database, name))
                    repaired.taken_back << file + ": stamped afresh with its index and memo file, since its "
                                                  "count of saves had reached its largest value.";
            };
            // First, since a table at its last save takes no other change; and again after taking it as it
            // is, which may have taken the last save that the journal records. The first try passes over a
            // table that cannot be opened as it is, which the steps below are there to mend.
            try {
                stamp_if_run_out();
            } catch (const tables::Error&) {
            }
            const tables::TakenBack taken = tables::take_back_rows(database, name);
            if (taken.missing > 0)
                repaired.taken_back
                    << file + ": no longer counts the " + plural(taken.missing, "row") +
                           " that its header counted past the end of the file; those are only in "
                           "the backup." +
                           (taken.part_cut > 0 ? " The " + plural(taken.part_cut, "byte") +
                                                     " of the row cut short at its end are filling "
                                                     "now."
                                               : QString());
            // Beside a field that Kestrowe needs and does not find (as a damaged name leaves it, just as a
            // rename does), files of other moments are the same fault seen from the files, which the cure of
            // the fields mends; verify names that cure alone.
            if (keeps_its_fields(database, name))
                repaired.taken_back << taken_lines(database, name, tables::take_as_it_is(database, name));
            stamp_if_run_out();
            if (taken.rows > 0)
                repaired.taken_back << file + ": took back " + plural(taken.rows, "row") +
                                           " past the header's count.";
            if (taken.bytes_left > 0)
                repaired.left << file + ": could not take back the " + plural(taken.bytes_left, "byte") +
                                     " that remain past its count: " +
                                     QString::fromStdString(taken.why_left) + '.';
        } catch (const tables::InUse&) {
            throw;
        } catch (const tables::Error& error) {
            repaired.left << table_left_as_it_was(error);
        }
    }
    // A table that could not be opened for the first step fails the second in the same words.
    const QStringList not_rebuilt = rebuild_all_indexes(database);
    repaired.every_index_rebuilt = not_rebuilt.isEmpty();
    repaired.left << not_rebuilt;
    repaired.left.removeDuplicates();
    return repaired;
}

void require_in_step(tables::Database& database, const std::string& table) {
    try {
        tables::require_in_step(database, table);
    } catch (const tables::Damaged& error) {
        if (!QString::fromStdString(error.file()).endsWith(".fpt", Qt::CaseInsensitive) ||
            error.mend() != tables::Damaged::Mend::repair)
            throw;
        const auto lost = tables::lost_memos(database, table);
        if (lost.empty())
            throw;
        throw tables::Damaged(error.file(),
                              std::string(error.what()) + " The texts that it does not hold are those of " +
                                  by_client(database, table, lost, most_named).toStdString() + '.',
                              error.mend());
    }
}

QString describe_faults(const QList<FolderFault>& faults, const QString& folder) {
    const struct {
        tables::Cure cure;
        QString heading;
    } groups[] = {
        {tables::Cure::rebuild_tags,
         "kestrowe-setup reindex " + folder + " mends these, by writing the indexes anew:"},
        {tables::Cure::take_back_rows, "kestrowe-setup repair " + folder + " takes back these rows:"},
        {tables::Cure::set_aside, "kestrowe-setup repair " + folder + " sets aside this unfinished save:"},
        {tables::Cure::stamp_afresh,
         "kestrowe-setup repair " + folder + " stamps these afresh, with their indexes and memo files:"},
        {tables::Cure::take_as_it_is, "kestrowe-setup repair " + folder +
                                          " takes these as they are, where the backup holds nothing newer:"},
        {tables::Cure::widen,
         "Only an update of Kestrowe that widens these tables, or the backup, mends these:"},
        {tables::Cure::backup, "Only the backup mends these, since any other mending would be a guess:"},
        {tables::Cure::newer_program, "A newer Kestrowe wrote this folder, and this one leaves it as it is:"},
    };
    QString text;
    std::set<tables::Cure> present;
    for (const auto& [cure, heading] : groups) {
        QStringList lines;
        for (const FolderFault& fault : faults) {
            if (fault.cure == cure)
                lines << "  " + fault.text;
        }
        if (lines.isEmpty())
            continue;
        text += heading + '\n' + lines.join('\n') + '\n';
        present.insert(cure);
    }
    QStringList steps;
    if (present.contains(tables::Cure::take_back_rows) || present.contains(tables::Cure::set_aside) ||
        present.contains(tables::Cure::stamp_afresh) || present.contains(tables::Cure::take_as_it_is))
        steps << "run kestrowe-setup repair " + folder + ", which writes the indexes anew as well";
    else if (present.contains(tables::Cure::rebuild_tags))
        steps << "run kestrowe-setup reindex " + folder;
    if (present.contains(tables::Cure::widen))
        steps << "ask whoever supplies Kestrowe for the update that widens the tables named, or restore them "
                 "from the backup";
    if (present.contains(tables::Cure::backup))
        steps << "restore from the backup the files that are still named";
    if (present.contains(tables::Cure::newer_program))
        steps << "install on this desk the version of Kestrowe that is named";
    return text + "To mend them: " + steps.join(", then ") + '.';
}

} // namespace ksw
