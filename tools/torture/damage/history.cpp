// The workload runs through a file layer that watches every write: the first write after a commit's journal
// was synced is the first step of doing that commit, and the journal then is what a desk that died just
// before it leaves behind.
#include "torture/damage/history.h"

#include "data/file_names.h"
#include "support/driver/watched_files.h"
#include "torture/damage/commit_check.h"
#include "torture/damage/reads.h"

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
void change_some(tables::Cursor& cursor, const std::string& text, std::mt19937& random) {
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

/// Commits a change to `auto` at every second commit and to one or two of the tables; returns those changed.
std::vector<std::string> commit_once(tables::Database& database, const std::vector<std::string>& names,
                                     int commit, const std::string& text, std::mt19937& random) {
    const std::string first = commit % 2 == 0 ? "auto" : names[random() % names.size()];
    const std::string& second = names[random() % names.size()];
    std::vector<tables::Cursor> cursors;
    std::vector<std::string> changed{first};
    cursors.push_back(database.open(first));
    if (random() % 2 == 0 && second != first) {
        cursors.push_back(database.open(second));
        changed.push_back(second);
    }
    for (tables::Cursor& cursor : cursors)
        change_some(cursor, text, random);
    const std::vector<tables::Changes> changes(cursors.begin(), cursors.end());
    if (const tables::Outcome outcome = database.commit(changes); !outcome)
        throw std::runtime_error("The workload's commit to " + outcome.table + " was refused.");
    return changed;
}

constexpr int saved_apart_variants = 4;

} // namespace

void note_texts(tables::Database& database, const std::string& table, OwnTexts& texts) {
    tables::Cursor cursor = database.open(table);
    auto& rows = texts[table];
    for (tables::RecordNumber record = 1; record <= cursor.stored_rows(); ++record) {
        if (!cursor.go(record))
            continue;
        for (auto& [field, text] : field_texts(cursor))
            rows[record][field].insert(std::move(text));
    }
}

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
    if (!elsewhere) {
        const FolderMap map(folder);
        for (const std::string& table : map.tables())
            note_texts(database, table, texts_);
    }
    for (commit = 1; commit <= commits; ++commit) {
        // The last commit is also saved in copies of the folder, each its own way.
        if (!elsewhere && commit == commits) {
            for (int variant = 0; variant < saved_apart_variants; ++variant)
                save_apart(commit, random, variant);
        }
        for (const std::string& table : commit_once(
                 database, names, commit, "commit " + std::to_string(commit) + " of the workload", random)) {
            if (!elsewhere)
                note_texts(database, table, texts_);
        }
        keep_changed();
    }
    // What a file holds in the end is no other moment's, but it tells from when the file stayed so.
    for (Version& version : versions_)
        version.final = read_file(version.stored) == read_file(folder / version.name);
}

void History::save_apart(int commit, std::mt19937 random, int variant) {
    const fs::path copy = to_path(store_.filePath("apart " + QString::number(variant)));
    fs::copy(folder_, copy, fs::copy_options::recursive);
    // Each copy but the first makes other choices than the office: other tables, rows or changes.
    random.discard(static_cast<unsigned long long>(variant));
    const fs::path journal = copy / "tables.jnl";
    std::string unfinished;
    testing::WatchedFiles files;
    files.before_write = [&] {
        if (const std::string bytes = read_file(journal); unfinished.empty() && journal_unfinished(bytes))
            unfinished = bytes;
    };
    {
        tables::Database database(copy, files);
        commit_once(database, tables_of(FolderMap(copy)), commit,
                    "commit " + std::to_string(commit) + " as a copy of the folder saved it", random);
    }
    if (unfinished.empty())
        throw std::runtime_error("The copy of the folder left no unfinished save.");
    const fs::path stored = to_path(store_.filePath(QString::number(versions_.size())));
    write_file(stored, unfinished);
    versions_.push_back({"tables.jnl", FileKind::journal, commit, true, false, true, false, stored});
    fs::remove_all(copy);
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
    versions_.push_back({name, kind, commit, unfinished, elsewhere_, false, false, stored});
}

} // namespace ksw::tools
