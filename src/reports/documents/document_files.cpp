// Naming, finding and moving documents, and the files through which they are viewed.
#include "reports/documents/document_files.h"

#include "data/file_names.h"
#include "platform/tables/outcome.h"

#include <QUrl>

namespace ksw::reports {
namespace {

// Works out the names and places of documents, lists and moves them, and builds the texts through
// which they are viewed. The start of a file name ties it to a client: client_prefix makes it from
// the id, scan_prefix and import_target put it before new names, and documents_in and
// names_not_listed look for it again. leads_out keeps folders that are links to the outside from
// being offered or walked. Nothing is remembered between calls, so a listing shows the disk as it
// is at that moment.
constexpr int prefix_length = 15;

// Category and leaf, parted by the first slash, in the order in which leaf_folders returns them.
// The order is deliberate and not alphabetical: the miscellaneous folders come after all the
// others, so a new entry belongs at its place in the listing.
constexpr std::array leaf_order{
    "accident_reconstruction/diagrams",
    "accident_reconstruction/investigative_reports",
    "accident_reconstruction/maps",
    "accident_reconstruction/photos",
    "accident_reconstruction/witness_statements",
    "expert_witness/medical_doctor_evaluations",
    "expert_witness/personal_photos",
    "personal_injury_damages/evaluation_reports",
    "personal_injury_damages/hospitals",
    "personal_injury_damages/medical_reports",
    "personal_property_damage/auto_upgrades",
    "personal_property_damage/damage_photos",
    "personal_property_damage/declaration_of_insurance",
    "personal_property_damage/drivers_license",
    "personal_property_damage/insurance_policy",
    "personal_property_damage/personal_effects",
    "personal_property_damage/repair_estimate",
    "police_report/draft_interogs",
    "police_report/paramedic_report",
    "demands_final_conclusion/demands",
    "demands_final_conclusion/_sub_folder_misc",
    "police_report/_sub_folder_misc",
    "personal_property_damage/_sub_folder_misc",
    "personal_injury_damages/_sub_folder_misc",
    "expert_witness/_sub_folder_misc",
    "accident_reconstruction/_sub_folder_misc",
    "miscellaneous/_sub_folder_misc",
};

QString without_blanks(QString name) {
    return name.replace(' ', '_');
}

/// In plain ASCII, so that any name survives the page's code page.
QByteArray html_text(const QString& text) {
    QByteArray html;
    // Whole code points are taken, so a character beyond the first 65536 becomes one reference and
    // not two broken halves; "é" becomes "&#233;". Escaping has to come first, or it would spoil
    // the ampersands of these references.
    for (const uint character : text.toHtmlEscaped().toUcs4())
        html += character >= ' ' && character <= '~' ? QByteArray(1, static_cast<char>(character))
                                                     : "&#" + QByteArray::number(character) + ';';
    return html;
}

/// Whole, since a bare "C:/..." would be taken for an address of the scheme "c".
QByteArray file_address(const QString& path) {
    const QString absolute = QDir::fromNativeSeparators(path);
    return "file:///" + QUrl::toPercentEncoding(absolute.startsWith('/') ? absolute.mid(1) : absolute, "/:");
}

} // namespace

// Cuts by count and does not look for the prefix itself; a name of 15 characters or fewer gives an
// empty text.
QString Document::short_name() const {
    return file_name().mid(prefix_length);
}

QString Document::type() const {
    // DOCX is the one ending of four letters that is looked for. Any other path gives its last
    // three characters, so "a.jpeg" gives "PEG".
    return path.right(path.endsWith("DOCX", Qt::CaseInsensitive) ? 4 : 3).toUpper();
}

// The dot belongs to the test and the match is at the end, so "DOC" does not cover "a.docx";
// whoever wants both must name both.
bool Document::has_extension(std::initializer_list<const char*> extensions) const {
    return std::any_of(extensions.begin(), extensions.end(), [this](const char* extension) {
        return path.endsWith('.' + QString(extension), Qt::CaseInsensitive);
    });
}

QString Document::shown_path() const {
    return shown_folder(QFileInfo(path).dir()) + file_name();
}

std::optional<QString> Document::link() const {
    return link_target(path);
}

QString Document::listed_name() const {
    return (link() ? "[link] " : "") + short_name();
}

QString shown_folder(const QDir& folder) {
    return QDir::toNativeSeparators(folder.absolutePath() + '/');
}

QString client_prefix(const QString& client_id) {
    return QString(client_id).remove(':') + '_';
}

Documents documents_in(const QDir& folder, const QString& client_id) {
    const QString digits = client_prefix(client_id).chopped(1);
    // Every name starts with an empty text, so without this check a client without an id would be
    // given the files of all clients. The underscore was taken off above, so the id's digits alone
    // decide.
    if (digits.isEmpty())
        return {};
    // The folder holds every client's files, so only this one's are looked at more closely and sorted.
    const QString place = folder.absolutePath();
    std::vector<ConfinedListed> entries;
    try {
        entries = confined_entries({place, place, "the documents' folder"});
    } catch (const tables::Error&) { // NOLINT(bugprone-empty-catch): a folder that is not there holds none.
    }
    Documents documents;
    for (const ConfinedListed& entry : entries) {
        if (entry.entry.is_file() && entry.name_leads_to_it() && entry.name.startsWith(digits))
            documents.push_back({folder.absoluteFilePath(entry.name)});
    }
    return documents;
}

QStringList names_not_listed(const QDir& folder, const QString& client_id) {
    const QString digits = client_prefix(client_id).chopped(1);
    QStringList names = names_not_in_utf8(folder);
    // The same test as in documents_in, with the same care for an empty id: it removes every name
    // instead of keeping every one.
    names.removeIf([&digits](const QString& name) { return digits.isEmpty() || !name.startsWith(digits); });
    return names;
}

bool leads_out(const QString& path, const QDir& data_folder) {
    return leads_out_of({path, data_folder.absolutePath()});
}

// Both levels are tested, since the category or the leaf may be the link. Folders that are missing
// are passed over, so the result can be shorter than leaf_order, or empty.
std::vector<QDir> leaf_folders(const QDir& tree, const QDir& data_folder) {
    std::vector<QDir> folders;
    for (const QString path : leaf_order) {
        const auto category = find_in_folder(tree, path.section('/', 0, 0));
        if (!category || leads_out(*category, data_folder))
            continue;
        if (const auto leaf = find_in_folder(*category, path.section('/', 1));
            leaf && !leads_out(*leaf, data_folder))
            folders.emplace_back(*leaf);
    }
    return folders;
}

// Goes by what is on disk and not by leaf_order, so a link under a name that is not in that list
// is reported as well.
QStringList folders_leading_out(const QDir& tree, const QDir& data_folder) {
    QStringList lines;
    const auto name = [&lines](const QString& path) {
        lines << shown_folder(path).chopped(1) + "  leads to  " + link_target(path).value_or(QString());
    };
    const auto folders_in = [](const QDir& folder) {
        QStringList paths;
        const QString place = folder.absolutePath();
        try {
            for (const ConfinedListed& entry : confined_entries({place, place, "the documents' folder"}))
                // A link that leads nowhere is named too.
                if (entry.entry.is_folder() ||
                    (entry.entry.kind == ConfinedEntry::Kind::link && !entry.entry.leads_to))
                    paths << folder.absoluteFilePath(entry.name);
        } catch (
            const tables::Error&) { // NOLINT(bugprone-empty-catch): a folder that is not there holds none.
        }
        return paths;
    };
    for (const QString& category : folders_in(tree)) {
        if (leads_out(category, data_folder)) {
            name(category);
            continue;
        }
        for (const QString& leaf : folders_in(category)) {
            if (leads_out(leaf, data_folder))
                name(leaf);
        }
    }
    return lines;
}

// The length is taken without the outer blanks, but inner ones count: "a b c" just passes with 5.
// The characters are tested in the untrimmed text, so a tab at either end is refused while a space
// there is not. Commas and parentheses are barred because they would break up the image program's
// scan argument.
bool is_valid_description(const QString& description) {
    const auto is_forbidden = [](QChar character) {
        return !character.isPrint() || QStringView(uR"(\/:*?"<>|,())").contains(character);
    };
    return description.trimmed().size() >= 5 &&
           std::none_of(description.begin(), description.end(), is_forbidden);
}

QString scan_prefix(const QString& client_id, const QString& description) {
    // For the id "12:345", the description " front bumper " gives "12345_front_bumper_".
    return client_prefix(client_id) + without_blanks(description.trimmed()) + '_';
}

// Only the source's own name is used, never its folder: "/tmp/My File.pdf" for the client "12:345"
// becomes "12345_My_File.pdf".
Document import_target(const QString& source, const QDir& folder, const QString& client_id) {
    return {path_in_folder(folder, client_prefix(client_id) + without_blanks(QFileInfo(source).fileName()))};
}

bool move_document(const Document& document, const QDir& folder, const QDir& data_folder) {
    // The name is kept whole, prefix included, since that is what makes the file the client's in
    // its new folder too.
    const QString target = path_in_folder(folder, document.file_name());
    return move_file(in_data_folder(data_folder, document.path), in_data_folder(data_folder, target));
}

QByteArray picture_page(const Documents& pictures, bool with_names) {
    QByteArrayList lines{
        "<html>",  "<head>", R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1252" >)",
        "</head>", "<body>", "<table>"};
    // Names and addresses are turned into plain ASCII, so the page reads the same whatever its
    // declared charset. Without names the row above each picture stays, holding only a blank.
    for (const Document& picture : pictures)
        lines << "<tr><td>" << (with_names ? html_text(picture.short_name().trimmed()) : " ") + "</td></tr>"
              << "<tr><td>"
              << "<img src=\"" + file_address(picture.path) + "\" border=0 width=800 ></td></tr>";
    lines += {"</table>", "</body>", "</html>", ""};
    return lines.join("\r\n");
}

QByteArray slide_list(const Documents& pictures) {
    QByteArray list;
    for (const Document& picture : pictures) {
        // The list has one path to a line, so a break within a name would make two wrong paths of
        // it. Throwing gives up the whole list, not just this picture.
        if (picture.path.contains('\n') || picture.path.contains('\r'))
            throw_file_error(picture.path, "has a line break in its name");
        list += QDir::toNativeSeparators(picture.path).toLocal8Bit() + "\r\n";
    }
    return list;
}

} // namespace ksw::reports
