// The folders that hold what is not in the tables: photos, letter sets and scanned documents.
#pragma once

#include <QDir>

#include <vector>

namespace ksw {

namespace work_folder {
inline constexpr auto accident_photos = "accident_photos";
inline constexpr auto export_letters = "export_letters";
inline constexpr auto import_letters = "import_letters";
inline constexpr auto scanned_docs = "Scanned_Docs";
/// This one lies on the user's desktop, not in the data folder.
inline constexpr auto email_photos = "Kestrowe 4-Email";
} // namespace work_folder

/// The shipped picture that an office's letterhead starts as a copy of.
inline constexpr auto sample_letterhead = "Formletters_let_head_master.jpg";

struct DocumentCategory {
    QString folder;
    QStringList leaves; ///< The last is the catch-all.
};

/// The tree under `Scanned_Docs`.
std::vector<DocumentCategory> document_categories();

/// The folder of that name, whatever its case; it is made when it is missing. Its real place must lie inside
/// `within`, which messages call `called`; a link that leads elsewhere is refused, naming it. A failure
/// throws.
QDir subfolder(const QDir& parent, const QString& name, const QDir& within,
               const QString& called = "the data folder");
/// Inside `parent` itself.
QDir subfolder(const QDir& parent, const QString& name, const QString& called = "the data folder");

/// Makes the whole tree when there is none. In an existing tree it adds only what older trees lack, so that
/// a leaf which the office has removed stays away.
void complete_document_tree(const QDir& data_folder);
/// Removes the folder in which older trees kept their miscellaneous demands. False when it still holds files.
[[nodiscard]] bool remove_older_demands_folder(const QDir& data_folder);

} // namespace ksw
