// A past for the undamaged folder: some dozens of commits over several of its tables, each file as it stood
// after each of them, and the journal as a desk left it that died at each one's moment.
#pragma once

#include "torture/damage/folder_map.h"

#include "platform/tables/database.h"

#include <random>

#include <QTemporaryDir>

#include <set>

namespace ksw::tools {

/// One file as it stood at an earlier moment, or as it stands in another folder.
struct Version {
    /// Under the folder.
    std::filesystem::path name;
    FileKind kind = FileKind::table;
    /// The commits of the workload before it; for an unfinished journal, the one under way.
    int commit = 0;
    /// A journal whose commit was written and synced, but not yet done or marked finished.
    bool unfinished = false;
    /// Of another folder, with other clients.
    bool elsewhere = false;
    /// A journal of a whole copy of the folder, taken just before the last commit, where a desk saved the
    /// same commit its own way and died at its moment.
    bool saved_apart = false;
    /// What the file holds in the end: no other moment's, but it tells when the file last changed.
    bool final = false;
    /// Where its bytes are kept.
    std::filesystem::path stored;
};

/// Every text that each field of each row has held, by table, row and field.
using OwnTexts =
    std::map<std::string, std::map<tables::RecordNumber, std::map<std::string, std::set<std::string>>>>;

/// Adds what each row of the table holds now.
void note_texts(tables::Database& database, const std::string& table, OwnTexts& texts);

class History {
public:
    /// Commits `commits` times to the tables of `folder`, which nobody else may be using, and keeps every
    /// file that differs from how it ends. The same folder and seed always give the same commits.
    History(const std::filesystem::path& folder, unsigned seed, int commits, bool elsewhere = false);

    const std::vector<Version>& versions() const { return versions_; }
    /// What the rows held after each commit; nothing for another folder.
    const OwnTexts& texts() const { return texts_; }

private:
    void keep(const std::filesystem::path& file, FileKind kind, int commit, bool unfinished);
    /// Copies the folder whole, and in the copy saves the commit that `random` would make, with texts of its
    /// own, as a desk that dies at its moment.
    void save_apart(int commit, std::mt19937 random, int variant);

    const std::filesystem::path folder_;
    const bool elsewhere_;
    QTemporaryDir store_;
    std::vector<Version> versions_;
    /// What each file held when it was last kept.
    std::map<std::filesystem::path, std::string> last_;
    std::string last_unfinished_;
    OwnTexts texts_;
};

} // namespace ksw::tools
