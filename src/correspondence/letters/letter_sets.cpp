// Writing and reading the four files of a letter.
#include "correspondence/letters/letter_sets.h"

#include "data/file_names.h"
#include "data/named_values.h"
#include "data/schema/form_let.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/reportwriter/layout/layout_text.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace ksw {
namespace {

// Turns a letter into four files with one base name, and back. write_letter_set writes them or
// takes back what it wrote, while read_letter_set and missing_from_set find each file through
// member_of_set, whatever the case of its name. exported_files recognises sets by the time that
// letter_set_name puts at the end, so the two must change together.
constexpr auto description_name = "export_descript";
// Its size is what exported_files takes for a full set. An extension added here also has to go
// into that function's pattern and into the writing and reading.
constexpr std::array set_extensions{".frx", ".txt", ".mem", ".frt"};

} // namespace

// For "Memo.frx" and ".txt" this looks for "Memo.txt", and accepts "memo.txt" too.
QString member_of_set(const QString& layout_path, const QString& extension) {
    const QFileInfo layout(layout_path);
    const QString name = with_extension(layout.fileName(), extension);
    return find_in_folder(layout.dir(), name).value_or(layout.dir().filePath(name));
}

// "Who's next? (2)" at 14:05:09 begins as "Who-s_next__2" and ends in "14_05_09", with underscores
// between them for the padding. The time keeps apart two exports of one letter made at different
// seconds.
QString letter_set_name(const QString& description, QTime time) {
    static const QRegularExpression dropped(R"([()."])");
    static const QRegularExpression replaced(R"([ ;:/\\?*=+&$#%!,><@|])");
    QString name = padded(description, form_let::letdescrip.width) + time.toString("HH:mm:ss");
    return safe_file_name(name.replace('\'', '-').remove(dropped).replace(replaced, "_"));
}

void write_letter_set(const QDir& folder, const QString& name, const LetterSet& set,
                      const std::optional<QDir>& within) {
    // Only what was written here is taken back: a link that held a name, and refused the write, stays.
    QList<Confined> written;
    auto take_back = qScopeGuard([&] { remove_written(written); });
    const auto write = [&](const QString& file, auto&& write_to) {
        // Each path is checked just before its write; without `within`, the folder itself is the
        // limit. A file joins `written` only once its write has succeeded.
        const Confined target = in_data_folder(within.value_or(folder), path_in_folder(folder, file));
        write_to(target);
        written << target;
    };
    const auto bytes = [](const QByteArray& contents) {
        return [contents](const Confined& target) { write_file(target, contents); };
    };
    // This name and that of the text file are put in lower case, while the two layout files keep
    // theirs. Readers therefore must not compare case.
    write(name.toLower() + ".mem", [&](const Confined& target) {
        NamedValues().set_text(description_name, set.description).write(target);
    });
    write(name + ".frx", bytes(set.files.layout));
    write(name.toLower() + ".txt", bytes(QByteArray::fromStdString(to_code_page(set.body))));
    write(name + ".frt", bytes(set.files.companion));
    // Reached only when all four are written; an exception before this leaves the guard to remove
    // them.
    take_back.dismiss();
}

QStringList exported_files(const QStringList& names) {
    // The name ends in the time of the export, as HH_mm_ss.
    static const QRegularExpression member(R"(^(.+\d\d_\d\d_\d\d)(\.frx|\.txt|\.mem|\.frt)$)",
                                           QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QStringList> sets;
    for (const QString& name : names) {
        // The key is in lower case, so "Memo_14_05_09.frx" and "memo_14_05_09.txt" fall into one
        // set.
        if (const auto match = member.match(name); match.hasMatch())
            sets[match.captured(1).toLower()] << name;
    }
    QStringList exported;
    for (const QStringList& set : std::as_const(sets)) {
        if (set.size() == std::ssize(set_extensions))
            exported += set;
    }
    exported.sort();
    return exported;
}

std::optional<QString> missing_from_set(const QString& layout_path) {
    // This returns a value, an empty path, and not nullopt, so the caller sees a missing file and
    // not a full set.
    if (layout_path.isEmpty())
        return layout_path;
    for (const char* extension : set_extensions) {
        // Something that is there but is no file, such as a folder, counts as missing.
        if (QString path = member_of_set(layout_path, extension);
            !look_confined_if_reachable(Confined(path)).value_or(ConfinedEntry{}).is_file())
            return path;
    }
    return std::nullopt;
}

LetterSet read_letter_set(const QString& layout_path) {
    const auto bytes_of = [&](const char* extension) {
        return read_file(member_of_set(layout_path, extension), read_limits::layout());
    };
    LetterSet set{.description = NamedValues::read(member_of_set(layout_path, ".mem")).text(description_name),
                  .body = from_code_page(bytes_of(".txt").toStdString()),
                  .files = {bytes_of(".frx"), bytes_of(".frt")}};
    // The result is dropped: the call is there to throw on a damaged layout before the set is
    // handed out.
    reportwriter::parse_layout(QFileInfo(layout_path).fileName(), set.files.layout);
    return set;
}

} // namespace ksw
