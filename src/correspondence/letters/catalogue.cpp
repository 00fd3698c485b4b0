// Numbering, adding and deleting form letters.
#include "correspondence/letters/catalogue.h"

#include "data/file_names.h"
#include "data/schema/form_let.h"

#include <QScopeGuard>

namespace ksw {
namespace {

using tables::Cursor;

// Both bounds are themselves valid: normalise_sort_numbers leaves 1000 and 2000 alone and changes
// 999 and 2001.
constexpr int lowest_number = 1000;
constexpr int highest_number = 2000;
/// New letters go in below this; the numbers from here on are for what belongs at the end of the list.
constexpr int end_of_list = 1800;

/// The highest number below `end_of_list`. The last letter counts only when it is the only one.
std::optional<int> number_to_follow(const Cursor& catalogue) {
    // A cursor of its own, so the search does not move the caller's.
    Cursor letter = open_catalogue(catalogue.database());
    // Stepping back from the last letter skips it. If there is nothing before it, first() returns
    // to that only letter so that it can still count.
    if (letter.last() && !letter.previous())
        letter.first();
    // Walks backwards to the first number under 1800. Letters numbered 1000, 1005, 1800 and 2000
    // give 1005: 2000 is skipped as the last one, and 1800 is not below the limit.
    for (; letter.has_row(); letter.previous()) {
        if (const int number = sort_number(letter[form_let::sort_order]); number < end_of_list)
            return number;
    }
    return std::nullopt;
}

} // namespace

Cursor open_catalogue(tables::Database& database) {
    return database.open(form_let::table, "letorder");
}

QString layout_file_name(RecordNumber letter) {
    return QString("Let_%1.frx").arg(letter);
}

QString stored_layout_name(const Row& letter) {
    QString name = letter[form_let::dosname].trimmed();
    // The name comes from a table and is later joined to the folder's path, so it is checked
    // before anyone can use it.
    if (!is_bare_name(name))
        throw_file_error('"' + name + '"', "cannot be the name of a letter's layout");
    return name;
}

QString with_extension(const QString& file_name, const QString& extension) {
    // Only the last extension is replaced, so "a.b.frx" becomes "a.b.frt". A folder in front of
    // the name is dropped.
    return QFileInfo(file_name).completeBaseName() + extension;
}

std::optional<LayoutFiles> read_layout_files(const QDir& folder, const QString& layout_name) {
    const auto layout = find_in_folder(folder, layout_name);
    const auto companion = find_in_folder(folder, with_extension(layout_name, ".frt"));
    // Both files are looked up before either is read, so half a layout is never returned.
    if (!layout || !companion)
        return std::nullopt;
    return LayoutFiles{read_confined(in_data_folder(folder, *layout), read_limits::layout()),
                       read_confined(in_data_folder(folder, *companion), read_limits::layout())};
}

std::optional<QString> linked_layout_file(const QDir& folder, const QString& layout_name) {
    for (const QString& name : {layout_name, with_extension(layout_name, ".frt")}) {
        if (const auto file = find_in_folder(folder, name); file && link_target(*file))
            return QFileInfo(*file).fileName();
    }
    return std::nullopt;
}

int sort_number(const QString& sort_order) {
    int number = 0;
    // Trimming lets leading blanks pass, and the first other character ends the number: " 1200A"
    // gives 1200, while "A12" gives 0.
    for (const QChar character : sort_order.trimmed()) {
        if (!character.isDigit())
            break;
        number = number * 10 + character.digitValue();
    }
    return number;
}

int sort_number_for_copy(const Cursor& catalogue) {
    const auto before = number_to_follow(catalogue);
    // A letter after 1200 gets 1205. After 1797 the sum of 1802 is cut to 1800, and 1800 is also
    // the answer when there is no number to follow.
    return before ? std::min(*before + 5, end_of_list) : end_of_list;
}

int sort_number_for_import(const Cursor& catalogue) {
    const auto before = number_to_follow(catalogue);
    return before ? *before + 2 : end_of_list;
}

tables::Outcome normalise_sort_numbers(tables::Database& database) {
    const auto lock = database.lock_for_writing();
    Cursor letters = database.open(form_let::table);
    for (Row& letter : letters) {
        // A text without leading digits counts as 0 and is therefore moved to 2000 as well.
        if (const int number = sort_number(letter[form_let::sort_order]);
            number < lowest_number || number > highest_number)
            letter.set(form_let::sort_order, QString::number(highest_number));
    }
    return letters.commit();
}

tables::Outcome add_letter(Cursor& catalogue, const NewLetter& letter) {
    // The row's number names its files, so nobody else may append before this row is stored.
    const auto lock = catalogue.database().lock_for_writing();
    const QDir folder(from_path(catalogue.database().folder()));
    // The new row is built on a separate cursor, so the caller's stays where it was if anything
    // fails.
    Cursor row = catalogue.database().open(form_let::table);
    // The number the row will get once appended: with 11 stored rows the layout is "Let_12.frx".
    // It must be taken before append().
    const QString name = layout_file_name(row.stored_rows() + 1);
    row.append();
    row.set(form_let::letdescrip, letter.description);
    row.set(form_let::let_body, letter.body);
    row.set(form_let::dosname, name);
    row.set(form_let::sort_order, letter.sort_order);
    row.set(form_let::isapproved, letter.approved);
    row.set(form_let::protectit, false);

    // Only what was written here is taken back: a link that held a name, and refused the write, stays.
    QList<Confined> written;
    // Runs on every way out, an exception or a refused commit included, unless it is dismissed.
    // The list it refers to has to be declared before it.
    auto take_back = qScopeGuard([&] { remove_written(written); });
    for (const auto& [file, bytes] : {std::pair{name, letter.files.layout},
                                      std::pair{with_extension(name, ".frt"), letter.files.companion}}) {
        const Confined target = in_data_folder(folder, path_in_folder(folder, file));
        write_file(target, bytes);
        // Added only after the write has succeeded, so a file whose writing threw is not in the
        // list to be removed.
        written << target;
    }
    // The files are written first and the row is stored last, so nobody can find a letter in the
    // catalogue whose layout is still to come.
    tables::Outcome outcome = row.commit();
    if (outcome) {
        take_back.dismiss();
        catalogue.go(row.record_number());
    }
    return outcome;
}

tables::Outcome delete_letter(Cursor& catalogue) {
    // The neighbour is sought before the removal, while the letter still has its place in the
    // order. The next letter is preferred; from the last one, the cursor returns to the letter and
    // steps back.
    Cursor neighbour = catalogue.clone();
    if (!neighbour.next() && neighbour.go(catalogue.record_number()))
        neighbour.previous();
    Cursor letter = catalogue.clone();
    if (letter.has_row())
        letter.remove();
    tables::Outcome outcome = letter.commit();
    // A refused commit leaves the caller's cursor on the letter, which is then still there.
    if (outcome)
        catalogue.go(neighbour.record_number());
    return outcome;
}

} // namespace ksw
