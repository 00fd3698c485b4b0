// A client's documents as files in the shared tree `Scanned_Docs`. A file is the client's by its name alone.
// A failure throws `tables::Error`, naming the file.
#pragma once

#include <QDir>

#include <vector>

namespace ksw::reports {

struct Document {
    QString path; ///< In its real case.

    QString file_name() const { return QFileInfo(path).fileName(); }
    /// Without the client's prefix.
    QString short_name() const;
    /// "JPG", "PDF", "DOC", "DOCX", or whatever else the name ends in.
    QString type() const;
    bool has_extension(std::initializer_list<const char*> extensions) const;
    /// As it is on disk, with the system's separators, so that the user can find the file by it.
    QString shown_path() const;
    /// Where the document leads when it is a symbolic link. Such a one is listed, but never moved or copied,
    /// since its contents may come from outside the data folder.
    std::optional<QString> link() const;
    /// The short name, with a mark when the document is a link.
    QString listed_name() const;

    bool operator==(const Document&) const = default;
};
using Documents = std::vector<Document>;

/// As it is on disk, with the system's separators and a closing one. Never in lower case: where case
/// counts, such a path would lead nowhere.
QString shown_folder(const QDir& folder);

/// The client id without its colons, and "_".
QString client_prefix(const QString& client_id);
/// Sorted by name. A client without an id has none.
Documents documents_in(const QDir& folder, const QString& client_id);
/// The names of the client's files that `documents_in` cannot give, since they are not in UTF-8. Nothing can
/// be done with them here until they are renamed, but the user must hear of them.
QStringList names_not_listed(const QDir& folder, const QString& client_id);
/// Whether the path is a link whose real place is not inside the data folder, or is nowhere.
bool leads_out(const QString& path, const QDir& data_folder);
/// The standard folders that the tree has, in the order in which all of a client's documents are listed.
/// One that leads out of the data folder, or lies in a category that does, is left out.
std::vector<QDir> leaf_folders(const QDir& tree, const QDir& data_folder);
/// Each category, and each folder within one, that is a link leading out of the data folder: its path as
/// `shown_folder` gives it, less the closing separator, "  leads to  " and where it leads. The tree neither
/// shows nor follows them, so that nothing is read from outside; what lies under such a category is not
/// looked at.
QStringList folders_leading_out(const QDir& tree, const QDir& data_folder);

bool is_valid_description(const QString& description);
/// What the pages of one scan have before their numbers.
QString scan_prefix(const QString& client_id, const QString& description);
/// Where an import of that file goes; the document that is there already, if it has that name in any case.
Document import_target(const QString& source, const QDir& folder, const QString& client_id);
/// Never replaces a file: false when the folder has one of that name. The source goes only once the target is
/// whole, and after a failure there is no copy. Neither may lead out of the data folder, and a document that
/// is a link is refused by name.
[[nodiscard]] bool move_document(const Document& document, const QDir& folder, const QDir& data_folder);

/// A web page of the pictures, one under the other.
QByteArray picture_page(const Documents& pictures, bool with_names);
/// The paths, one to a line. A path with a line break throws.
QByteArray slide_list(const Documents& pictures);

} // namespace ksw::reports
