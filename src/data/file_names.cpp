// Safe names, and whole-file reading and writing.
#include "data/file_names.h"

#include "platform/fields/code_page.h"
#include "platform/tables/file_system.h"
#include "platform/tables/outcome.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace ksw {
namespace {

/// Leaves room for a caller's prefix and extension within the 255 bytes that file systems allow.
constexpr qsizetype longest_name_in_bytes = 200;

bool is_forbidden(QChar character) {
    return character.category() == QChar::Other_Control || QStringView(uR"(/\:*?"<>|)").contains(character);
}

/// Windows takes these for devices, whatever their extension.
bool is_device_name(const QString& name) {
    static const QRegularExpression device(R"(^(con|prn|aux|nul|com\d|lpt\d) *(\.|$))",
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}

/// Windows drops these from the end of a name. It also rules out "." and "..".
bool ends_badly(const QString& name) {
    return name.endsWith(u'.') || name.endsWith(u' ');
}

} // namespace

QString safe_file_name(const QString& text) {
    QString name = text.trimmed().left(longest_name_in_bytes);
    while (name.toUtf8().size() > longest_name_in_bytes || (!name.isEmpty() && name.back().isHighSurrogate()))
        name.chop(1);
    std::replace_if(name.begin(), name.end(), is_forbidden, u'_');
    if (ends_badly(name))
        name.back() = u'_';
    // A leading dot hides the file, and a leading hyphen reads as an option on a command line.
    if (name.startsWith(u'.') || name.startsWith(u'-'))
        name.front() = u'_';
    return name.isEmpty() || is_device_name(name) ? '_' + name : name;
}

bool is_bare_name(const QString& name) {
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), is_forbidden) && !ends_badly(name) &&
           !is_device_name(name);
}

std::optional<QString> find_in_folder(const QDir& folder, const QString& name) {
    if (!is_bare_name(name))
        return {};
    // A link that leads nowhere names nothing that is there.
    const auto there = [](const ConfinedEntry& entry) {
        return entry.kind != ConfinedEntry::Kind::link || entry.leads_to.has_value();
    };
    const QString place = folder.absolutePath();
    if (const auto entry = look_confined_if_reachable(Confined(folder.absoluteFilePath(name)));
        entry && there(*entry))
        return folder.absoluteFilePath(name);
    try {
        for (const ConfinedListed& entry : confined_entries({place, place, "its folder"}))
            if (there(entry.entry) && entry.name.compare(name, Qt::CaseInsensitive) == 0)
                return folder.absoluteFilePath(entry.name);
    } catch (
        const tables::Error&) { // NOLINT(bugprone-empty-catch): a folder that cannot be listed holds none.
    }
    return {};
}

QString path_in_folder(const QDir& folder, const QString& name) {
    if (!is_bare_name(name))
        throw_file_error('"' + name + '"', "is not a valid file name");
    return find_in_folder(folder, name).value_or(folder.absoluteFilePath(name));
}

namespace {

void refuse_undecoded(const QString& path) {
    // Qt gave the bytes that are not UTF-8 as this character, so the name leads nowhere.
    if (path.contains(QChar::ReplacementCharacter) && !look_confined_if_reachable(Confined(path)))
        throw_file_error(path, "cannot be read, since its name is not in UTF-8, as an older Windows desk may "
                               "write names. Rename the file, and try again");
}

} // namespace

QByteArray read_file(const Confined& file, const ReadLimit& limit) {
    refuse_undecoded(file.path);
    return read_confined(file, limit);
}

Confined in_data_folder(const QDir& data_folder, const QString& path) {
    return {path, data_folder.absolutePath()};
}

void refuse_link(const Confined& file) {
    check_confined(file);
}

QStringList names_not_in_utf8(const QDir& folder) {
    QStringList names;
    // On Windows every name is Unicode.
#ifndef Q_OS_WIN
    const QString place = folder.absolutePath();
    std::vector<ConfinedListed> entries;
    try {
        entries = confined_entries({place, place, "its folder"});
    } catch (
        const tables::Error&) { // NOLINT(bugprone-empty-catch): a folder that cannot be listed names nothing.
    }
    for (const ConfinedListed& entry : entries) {
        const std::string bytes = entry.native.toStdString();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString decoded = utf8(QByteArrayView(bytes.data(), std::ssize(bytes)));
        if (utf8.hasError())
            names << from_code_page(bytes);
    }
#endif
    names.sort();
    return names;
}

void write_file(const Confined& file, const QByteArray& bytes) {
    write_confined(file, bytes);
}

void copy_file(const QString& source, const Confined& target) {
    // Checked first, so that nothing is read for a target that would be refused.
    check_confined(target);
    // The source is wherever the user found it, so a link to it is followed.
    refuse_undecoded(source);
    write_confined(target, read_bounded(source, read_limits::any_file()));
}

bool move_file(const Confined& source, const Confined& target) {
    return move_confined(source, target);
}

void remove_file(const Confined& file) {
    remove_confined(file);
}

void make_folder(const QString& path) {
    make_new_folder(path);
}

void remove_written(const QList<Confined>& files) noexcept {
    for (const Confined& file : files) {
        try {
            remove_confined(file);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): see the declaration.
        }
    }
}

void make_folder(const Confined& folder) {
    make_confined_folder(folder);
}

void throw_file_error(const QString& path, const QString& fault) {
    throw tables::Error((QDir::toNativeSeparators(path) + ' ' + fault + '.').toStdString());
}

QStringList data_files(const QDir& data_folder, const QString& folder, const QStringList& patterns) {
    QStringList names = confined_files(in_data_folder(data_folder, folder));
    names.removeIf([&](const QString& name) { return !QDir::match(patterns, name); });
    names.sort(Qt::CaseInsensitive);
    return names;
}

std::filesystem::path to_path(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

QString from_path(const std::filesystem::path& path) {
    return QFileInfo(path).filePath();
}

} // namespace ksw
