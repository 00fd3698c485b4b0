// The catalogue of form letters: their numbers, their layout files, and adding one.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/database.h"

#include <QDir>

namespace ksw {

/// A cursor of one's own on `form_let`, on the first letter in the order of the sort numbers.
tables::Cursor open_catalogue(tables::Database& database);

/// "Let_12.frx" for the letter in row 12.
QString layout_file_name(RecordNumber letter);
/// The letter's `dosname`. Throws `tables::Error` when that could name a file outside the data folder.
QString stored_layout_name(const Row& letter);
/// "Let_12.frt" for "Let_12.frx".
QString with_extension(const QString& file_name, const QString& extension);

struct LayoutFiles {
    QByteArray layout;
    QByteArray companion;
};
/// Nothing when either of the two is missing. Each is read as a file of the data folder: one that is a
/// symbolic link is refused, since its contents could come from outside it.
std::optional<LayoutFiles> read_layout_files(const QDir& folder, const QString& layout_name);
/// The name of the first of the two that is a symbolic link.
std::optional<QString> linked_layout_file(const QDir& folder, const QString& layout_name);

/// The leading digits of the text; 0 when there are none.
int sort_number(const QString& sort_order);
int sort_number_for_copy(const tables::Cursor& catalogue);
int sort_number_for_import(const tables::Cursor& catalogue);
/// Gives 2000 to every letter whose number is not within 1000 to 2000.
tables::Outcome normalise_sort_numbers(tables::Database& database);

struct NewLetter {
    QString description;
    QString body;
    QString sort_order;
    bool approved = false;
    LayoutFiles files;
};
/// Stores the row and both layout files, or none of them. The cursor then stands on the new letter.
tables::Outcome add_letter(tables::Cursor& catalogue, const NewLetter& letter);
/// The cursor goes on to a neighbour. The layout files stay, and the number is never used again.
tables::Outcome delete_letter(tables::Cursor& catalogue);

} // namespace ksw
