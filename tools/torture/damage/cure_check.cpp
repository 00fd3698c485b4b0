// The cures that the program names are run as the office would run them, and must leave a folder that reads
// whole, shows each row's own texts, and takes changes.
#include "torture/damage/cure_check.h"

#include "data/repair.h"

#include <set>

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;
using tables::Cure;
using tables::RecordNumber;

/// Enough for a backup, then the repair that takes it as it is, then the index that this leaves behind, and
/// one more.
constexpr int most_rounds = 4;

bool is_name_character(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The files of the folder that the text names, by where it first names each.
std::map<std::size_t, const MappedFile*> files_named(const FolderMap& map, const std::string& text) {
    const std::string lower = lowered(text);
    std::map<std::size_t, const MappedFile*> named;
    for (const MappedFile& file : map.files()) {
        const std::string name = lowered(file.name.generic_string());
        for (std::size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at == 0 || !is_name_character(lower[at - 1])) &&
                (end == lower.size() || !is_name_character(lower[end]))) {
                named.emplace(at, &file);
                break;
            }
        }
    }
    return named;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", then ") + word;
    return text;
}

bool is_own(const std::map<RecordNumber, std::map<std::string, std::set<std::string>>>* rows,
            RecordNumber record, const std::string& field, const std::string& text) {
    if (!rows)
        return false;
    const auto row = rows->find(record);
    if (row == rows->end())
        return false;
    const auto texts = row->second.find(field);
    return texts != row->second.end() && texts->second.contains(text);
}

/// The rows that the damage itself wrote: their bytes are theirs, whatever they say.
bool exempt(const Pristine& pristine, const Damage& damage, const std::string& table, RecordNumber record) {
    if (damage.in_data && damage.in_data->table == table && damage.in_data->record == record)
        return true;
    if (table != damage.file.table)
        return false;
    switch (damage.kind) {
    case DamageKind::added_outside:
        return record > pristine.map.rows(table);
    case DamageKind::edited_outside:
        return record == damage.record;
    default:
        return false;
    }
}

class Cures {
public:
    Cures(const Pristine& pristine, const Damage& damage, fs::path folder, const CommitCheck& commits)
        : pristine_(pristine), damage_(damage), folder_(std::move(folder)), commits_(commits) {}

    Cured follow(std::vector<Named> named) {
        for (int round = 0; round < most_rounds && !named.empty() && cured_.failure.empty(); ++round) {
            run_cures(named);
            if (!cured_.failure.empty())
                break;
            named.clear();
            tables::Database desk(folder_);
            for (const FolderFault& fault : verify_all_tables(desk)) {
                named.push_back({fault.text.toStdString(), fault.cure});
                // The file that a fault is about comes first in its text.
                const std::map<std::size_t, const MappedFile*> files =
                    files_named(pristine_.map, named.back().text);
                const MappedFile* file = files.empty() ? nullptr : files.begin()->second;
                if ((file && tooled_.contains(file)) ||
                    ((fault.cure == Cure::backup || fault.cure == Cure::widen) &&
                     backup_tried(named.back().text)))
                    return fail("verify still names " + named.back().text);
            }
            tooled_.clear();
        }
        if (!cured_.failure.empty())
            return cured_;
        if (!named.empty())
            return fail("verify still names " + named.front().text);
        read_again();
        if (cured_.failure.empty())
            take_a_change();
        return cured_;
    }

    Cured fail(const std::string& why) {
        if (cured_.failure.empty())
            cured_.failure =
                (cured_.run.empty() ? "with no cure run" : "after " + joined(cured_.run)) + ", " + why;
        return cured_;
    }

private:
    /// Notes the files named under the repair or reindex that it runs, and those that it puts back.
    void run_cures(const std::vector<Named>& named) {
        bool repair = false, reindex = false, whole_backup = false;
        std::set<const MappedFile*> backup;
        for (const auto& [text, cure] : named) {
            if (!cure)
                continue;
            // Every cure but the index's and the backup is one that repair does.
            reindex = reindex || *cure == Cure::rebuild_tags;
            repair = repair || (*cure != Cure::rebuild_tags && *cure != Cure::backup && *cure != Cure::widen);
            if (*cure != Cure::backup && *cure != Cure::widen) {
                // The file that the message is about comes first in it.
                if (const auto files = files_named(pristine_.map, text); !files.empty())
                    tooled_.insert(files.begin()->second);
                continue;
            }
            if (const std::optional<std::set<const MappedFile*>> files = backup_for(text))
                backup.insert(files->begin(), files->end());
            else
                whole_backup = true;
        }
        try {
            tables::Database desk(folder_);
            if (repair) {
                cured_.run.push_back("repair");
                repair_folder(desk);
            } else if (reindex) {
                cured_.run.push_back("reindex");
                rebuild_all_indexes(desk);
            }
        } catch (const tables::Error& error) {
            fail(std::string("it failed: ") + error.what());
            return;
        }
        if (whole_backup) {
            whole_backup_ = true;
            cured_.run.push_back("the whole backup");
            for (const MappedFile& file : pristine_.map.files())
                put_back(file);
        } else if (!backup.empty()) {
            std::string names;
            for (const MappedFile* file : backup) {
                names += (names.empty() ? "" : " ") + file->name.generic_string();
                put_back(*file);
                backed_up_.insert(file);
                // What the backup put back is no longer what repair or reindex made of it.
                tooled_.erase(file);
            }
            cured_.run.push_back("the backup of " + names);
        }
    }

    /// The files that a message names to be put back from the backup; none for the whole folder. The file
    /// that the message is about comes first in it.
    std::optional<std::set<const MappedFile*>> backup_for(const std::string& text) const {
        const std::map<std::size_t, const MappedFile*> files = files_named(pristine_.map, text);
        const std::string lower = lowered(text);
        if (files.empty() || lower.find("put back the data folder") != std::string::npos)
            return std::nullopt;
        const MappedFile* file = files.begin()->second;
        std::set<const MappedFile*> backup{file};
        if (lower.find("with its index and memo file") != std::string::npos) {
            for (const MappedFile& other : pristine_.map.files()) {
                if (other.table == file->table)
                    backup.insert(&other);
            }
        }
        if (lower.find(" together") != std::string::npos) {
            for (const auto& [at, named] : files)
                backup.insert(named);
        }
        return backup;
    }

    /// Whether the backup has already been put back for every file that the message names.
    bool backup_tried(const std::string& text) const {
        const std::optional<std::set<const MappedFile*>> files = backup_for(text);
        return files ? std::includes(backed_up_.begin(), backed_up_.end(), files->begin(), files->end())
                     : whole_backup_;
    }

    void put_back(const MappedFile& file) const {
        fs::copy_file(pristine_.folder / file.name, folder_ / file.name,
                      fs::copy_options::overwrite_existing);
    }

    /// Every row reads, and each of its fields shows a text of its own.
    void read_again() {
        tables::Database desk(folder_);
        if (const std::string foreign = foreign_text(pristine_, damage_, desk, commits_); !foreign.empty())
            fail(foreign);
    }

    /// The office goes on: a new row in the damaged table.
    void take_a_change() {
        try {
            tables::Database desk(folder_);
            tables::Cursor cursor = desk.open(commits_.table());
            cursor.append();
            mark(cursor, cursor, "appended after the cure");
            if (const tables::Outcome outcome = cursor.commit(); !outcome)
                fail(commits_.table() + " takes no new row: the commit was refused");
        } catch (const tables::Error& error) {
            fail(commits_.table() + " takes no new row: " + error.what());
        }
    }

    const Pristine& pristine_;
    const Damage& damage_;
    const fs::path folder_;
    const CommitCheck& commits_;
    Cured cured_;
    /// The files named under the last repair or reindex, which it must have mended.
    std::set<const MappedFile*> tooled_;
    /// The files put back from the backup, which can do no more for them.
    std::set<const MappedFile*> backed_up_;
    bool whole_backup_ = false;
};

} // namespace

std::string foreign_text(const Pristine& pristine, const Damage& damage, tables::Database& desk,
                         const CommitCheck& commits) {
    const std::map<RecordNumber, std::vector<std::map<std::string, std::string>>> written = commits.written();
    for (const std::string& table : pristine.map.tables()) {
        try {
            const auto reading = desk.lock_for_reading();
            tables::Cursor cursor = desk.open(table);
            const auto own = pristine.own.find(table);
            for (RecordNumber record = 1; record <= cursor.stored_rows(); ++record) {
                if (!cursor.go(record) || exempt(pristine, damage, table, record))
                    continue;
                const auto wrote = table == commits.table() ? written.find(record) : written.end();
                for (const auto& [field, text] : field_texts(cursor, damage.added_field())) {
                    const auto by_commit = [&, &field = field, &text = text](const auto& fields) {
                        const auto found = fields.find(field);
                        return found != fields.end() && found->second == text;
                    };
                    if (is_own(own == pristine.own.end() ? nullptr : &own->second, record, field, text) ||
                        (wrote != written.end() &&
                         std::any_of(wrote->second.begin(), wrote->second.end(), by_commit)) ||
                        (text == "\"\"" && cursor.structure().field(field).type == tables::FieldType::memo))
                        continue;
                    return table + " row " + std::to_string(record) + " shows in " + field +
                           " a text that it never held: " + printable(text.substr(0, 80));
                }
            }
        } catch (const tables::Error& error) {
            return table + " does not read: " + error.what();
        }
    }
    return {};
}

Cured follow_cures(const Pristine& pristine, const Damage& damage, const fs::path& folder,
                   const std::vector<Named>& named, const CommitCheck& commits) {
    Cures cures(pristine, damage, folder, commits);
    try {
        return cures.follow(named);
    } catch (const tables::Error& error) {
        return cures.fail(std::string("the folder does not open: ") + error.what());
    }
}

} // namespace ksw::tools
