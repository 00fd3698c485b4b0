// The workload runs through a file layer that watches every write: the first write after a commit's journal
// was synced is the first step of doing that commit, and the journal then is what a desk that died just
// before it leaves behind.
#include "torture/damage/history.h"

#include "data/file_names.h"
#include "support/driver/watched_files.h"
#include "torture/damage/commit_check.h"

#include <random>

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;

/// Those of the generated tables that have memos and tags, and `auto`, which every second commit changes.
const std::vector<std::string> workload_tables{"auto", "comments", "tele", "rolodex", "notes"};

std::vector<std::string> tables_of(const FolderMap& map) {
    std::vector<std::string> found;
    for (const std::string& table : workload_tables) {
        if (std::find(map.tables().begin(), map.tables().end(), table) != map.tables().end())
            found.push_back(table);
    }
    if (found.empty())
        throw std::runtime_error("The folder has none of the tables of the workload.");
    return found;
}

/// Changes a row of the table, or adds one like it; every second time another row too.
void change_some(tables::Cursor& cursor, int commit, std::mt19937& random) {
    const std::string text = "commit " + std::to_string(commit) + " of the workload";
    for (int rows = 1 + static_cast<int>(random() % 2); rows > 0; --rows) {
        const tables::RecordNumber stored = cursor.stored_rows();
        if (stored > 0 && cursor.go(1 + static_cast<tables::RecordNumber>(random() % stored)) &&
            random() % 3 != 0) {
            mark(cursor, cursor, text);
            continue;
        }
        const tables::Record model =
            cursor.has_row() ? tables::Record::copy_of(cursor) : tables::Record(cursor.structure());
        cursor.append();
        cursor.copy_from(model);
        mark(cursor, cursor, "added by " + text);
    }
}

} // namespace

History::History(const fs::path& folder, unsigned seed, int commits, bool elsewhere)
    : folder_(folder), elsewhere_(elsewhere) {
    if (!store_.isValid())
        throw std::runtime_error("No folder for the history of the undamaged folder.");
    const fs::path journal = folder / "tables.jnl";
    int commit = 0;
    testing::WatchedFiles files;
    files.before_write = [&] {
        const std::string bytes = read_file(journal);
        if (journal_unfinished(bytes) && bytes != last_unfinished_) {
            last_unfinished_ = bytes;
            keep(journal, FileKind::journal, commit, true);
        }
    };
    const auto keep_changed = [&] {
        const FolderMap map(folder);
        for (const MappedFile& file : map.files())
            keep(folder / file.name, file.kind, commit, false);
    };
    keep_changed();
    tables::Database database(folder, files);
    std::mt19937 random(seed);
    const std::vector<std::string> names = tables_of(FolderMap(folder));
    for (commit = 1; commit <= commits; ++commit) {
        const std::string first = commit % 2 == 0 ? "auto" : names[random() % names.size()];
        const std::string& second = names[random() % names.size()];
        std::vector<tables::Cursor> cursors;
        cursors.push_back(database.open(first));
        if (random() % 2 == 0 && second != first)
            cursors.push_back(database.open(second));
        for (tables::Cursor& cursor : cursors)
            change_some(cursor, commit, random);
        const std::vector<tables::Changes> changes(cursors.begin(), cursors.end());
        if (const tables::Outcome outcome = database.commit(changes); !outcome)
            throw std::runtime_error("The workload's commit to " + outcome.table + " was refused.");
        keep_changed();
    }
    // What a file holds in the end is no other moment's.
    std::erase_if(versions_, [&](const Version& version) {
        return read_file(version.stored) == read_file(folder / version.name);
    });
}

void History::keep(const fs::path& file, FileKind kind, int commit, bool unfinished) {
    std::string bytes = read_file(file);
    const fs::path name = file.lexically_relative(folder_);
    if (!unfinished) {
        std::string& last = last_[name];
        if (last == bytes)
            return;
        last = bytes;
    }
    const fs::path stored = to_path(store_.filePath(QString::number(versions_.size())));
    write_file(stored, bytes);
    versions_.push_back({name, kind, commit, unfinished, elsewhere_, stored});
}

} // namespace ksw::tools
