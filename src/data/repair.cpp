// Mending a damaged data folder: rows past a count are taken back only when whole and readable.
#include "data/repair.h"

#include "data/schema/catalog.h"
#include "data/shared_tables.h"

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

QString plural(std::uint64_t count, const char* what) {
    return QString::number(count) + ' ' + what + (count == 1 ? "" : "s");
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
    for (const std::string& name : names) {
        const QString file = QString::fromStdString(name) + ".dbf";
        try {
            if (tables::take_as_it_is(database, name))
                repaired.taken_back << file +
                                           ": taken as it is, though the journal records a later save of it.";
            if (tables::stamp_afresh(database, name))
                repaired.taken_back << file + ": stamped afresh with its index and memo file, since its "
                                              "count of saves had reached its largest value.";
            const tables::TakenBack taken = tables::take_back_rows(database, name);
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
        present.contains(tables::Cure::stamp_afresh))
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
