// Files written, moved, read and removed only inside one folder. Every part of a path is resolved, and a
// path whose real place, with every link on its way followed, is not inside the real folder is refused,
// naming the link and where it leads. A link that stays inside is followed, as a file server's links within
// the share are. The last part of a name is never followed.
//
// Where the system allows it, the check and the use are one step: each folder on the way is opened, and its
// real place is that of the open folder, to which the next part is relative. A link swapped in after the
// check is therefore not followed either. Elsewhere the paths are resolved and then used.
//
// A failure throws `tables::Error`, whose message names the file and how to mend it.
#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ksw {

/// A path, and the folder that its real place must lie inside.
struct Confined {
    QString path;
    QString folder;
    /// How messages name the folder.
    QString called = "the data folder";

    /// Confined to the folder that holds it: only a link as its last part is refused.
    Confined(const QString& path); // NOLINT(google-explicit-constructor): a bare path means just that.
    Confined(QString path, QString folder, QString called = "the data folder");
};

/// The most that a whole read of one kind of file takes into memory, and what mends a file past it. A file
/// that claims more than its kind can hold is damaged or planted, and reading it whole would stall the desk
/// and exhaust its memory.
struct ReadLimit {
    qint64 bytes;
    /// As messages name the kind: "a photo".
    QString kind;
    /// The one step that mends a file past the limit, as a sentence.
    QString cure;
};

/// The limits of the kinds of file that a desk reads whole.
namespace read_limits {
ReadLimit photo();
ReadLimit document();
ReadLimit key_file();
ReadLimit settings_file();
ReadLimit layout();
/// For a file of a few lines that the program writes itself, such as a named value.
ReadLimit small_file();
/// For a file of no kind of its own.
ReadLimit any_file();
} // namespace read_limits

/// Afterwards the file holds all of the bytes, or what it held before. A file there keeps its permissions.
void write_confined(const Confined& file, const QByteArray& bytes);
/// A name that is a link is refused: its contents could come from elsewhere. The file is opened without
/// waiting, so a named pipe, a socket, a device or a folder in its place is named at once ("... is not a
/// regular file (a named pipe) ..."), and one larger than the limit is named with its size and the cure of
/// its kind before anything of it is read.
QByteArray read_confined(const Confined& file, const ReadLimit& limit = read_limits::any_file());
/// The same for a file that is not kept to a folder, such as an import's source, or one compiled into the
/// program (":/..."): a link is followed.
QByteArray read_bounded(const QString& path, const ReadLimit& limit);
/// Throws as `read_bounded` would, for a file that another library opens by its name, and that would hold
/// that library up or fill the memory. Nothing happens when there is no file of that name.
void check_bounded(const QString& path, const ReadLimit& limit);
/// An entry as it is, its last part not followed.
struct ConfinedEntry {
    enum class Kind { file, folder, link, other };
    Kind kind = Kind::other;
    qint64 size = 0;
    QDateTime modified;
    /// Whether this desk may change it, or start it as a program.
    bool writable = false;
    bool executable = false;
    /// For a link, the kind of what it leads to, wherever that is; nothing when it leads nowhere. Nothing
    /// of what it leads to is read.
    std::optional<Kind> leads_to;

    /// A file, or a link to one, as a by-name look that follows links would call it.
    bool is_file() const { return kind == Kind::file || (kind == Kind::link && leads_to == Kind::file); }
    bool is_folder() const {
        return kind == Kind::folder || (kind == Kind::link && leads_to == Kind::folder);
    }
};
/// Nothing when no entry has that name. Throws where the folders on the way lead out.
std::optional<ConfinedEntry> look_confined(const Confined& path);
/// When the entry was last changed; an invalid time when there is none, or it cannot be reached.
QDateTime confined_change_time(const Confined& path);
/// As `read_confined`; nothing when no entry has that name.
std::optional<QByteArray> read_confined_if_there(const Confined& file,
                                                 const ReadLimit& limit = read_limits::any_file());
/// Removes a link itself, never what it leads to. A file that is not there is no fault.
void remove_confined(const Confined& file);
/// Removes the folder when it is empty; false when it holds anything. A link in its place is refused, and
/// nothing that it leads to is removed. A folder that is not there is no fault.
[[nodiscard]] bool remove_empty_confined_folder(const Confined& folder);
/// With its parents; nothing happens when it exists.
void make_confined_folder(const Confined& folder);
/// Never replaces a file: false when the target has one of that name. A source or a target that is a link is
/// refused, naming it.
[[nodiscard]] bool move_confined(const Confined& source, const Confined& target);
/// Throws as a write there would, for a check before the user is asked.
void check_confined(const Confined& file);
/// The names of the regular files directly in the folder, with no links among them.
QStringList confined_files(const Confined& folder);
/// The names of every entry directly in the folder, links and folders among them.
QStringList confined_names(const Confined& folder);
/// An entry of a folder's listing, as `look_confined` sees it.
struct ConfinedListed {
    QString name;
    ConfinedEntry entry;
    /// The name as the system holds it, which need not be in UTF-8; empty where every name is Unicode.
    QByteArray native;

    /// False for a name that the system holds in another encoding, which `name` does not lead to.
    bool name_leads_to_it() const;
};
/// Every entry directly in the folder, its last part not followed, in the order of their names in any case.
std::vector<ConfinedListed> confined_entries(const Confined& folder);
/// Nothing when no entry has that name, or when it cannot be reached, such as through a link out.
std::optional<ConfinedEntry> look_confined_if_reachable(const Confined& path) noexcept;
/// Whether the entry, every link on its way and its last part followed, lies outside the folder, or leads
/// nowhere. An entry that is no link leads out when its folder does.
bool leads_out_of(const Confined& path);
/// For the files compiled into the program (":/..."), which lie in no folder on the disk: an entry as
/// `look_confined` gives it, and the names in a folder of them.
std::optional<ConfinedEntry> look_shipped(const QString& path);
QStringList shipped_names(const QString& folder);
/// A folder that is to become a folder of its own, such as a new data folder, with its parents; nothing
/// happens when it exists. Nothing lies around it that it must be kept inside.
void make_new_folder(const QString& path);

/// A hidden folder of its own for files that must lie inside the data folder a short while, made under a
/// fresh name, exclusively, and kept open. Its files are made new through the open folder, and at its end it
/// is emptied and removed through it: a link or anything else put in its place meanwhile is removed as
/// itself, and nothing that it leads to is read, changed or removed.
class ConfinedTray {
public:
    /// Makes `<where.path>/<prefix><random>`, and the folders on the way. Throws as a write there would.
    ConfinedTray(const Confined& where, const QString& prefix);
    /// Removes it, as `remove` does, unless `keep` was called.
    ~ConfinedTray();
    ConfinedTray(const ConfinedTray&) = delete;
    ConfinedTray& operator=(const ConfinedTray&) = delete;

    /// Where it was made, for whoever reads it by name through the confined layer.
    QString path() const;
    /// A new file of that bare name in it; a name already there is refused.
    void write(const QString& name, const QByteArray& bytes);
    /// Empties and removes it. Nothing when all went as made; otherwise what was found under its name, and
    /// what was done, for the user.
    [[nodiscard]] std::optional<QString> remove();

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

/// Where a link leads, with the system's separators; nothing when the path is not a link.
std::optional<QString> link_target(const QString& path);

} // namespace ksw
