// Keeping `scan_temp` and the documents behind it in step.
#include "reports/documents/work_list.h"

#include "data/file_names.h"
#include "platform/fields/code_page.h"
#include "platform/tables/maintenance.h"

#include <QScopeGuard>

namespace ksw::reports {
namespace {

QString storable(QString text) {
    while (const auto character = unstorable_character(text))
        text.replace(*character, "?");
    return text;
}

/// The grid shows a path too long for its column by its end, which names the file; the document itself is
/// kept beside the row, so nothing is looked up by this text.
QString shown_in_grid(const QString& path) {
    const int room = scan_temp::comboname.width;
    return path.size() <= room ? path : "..." + path.right(room - 3);
}

/// Whether the document could be copied there. A link is not, since its contents could come from outside the
/// data folder.
bool copy_in(const QDir& data_folder, const Document& document, ConfinedTray& tray, const QString& name) {
    try {
        tray.write(name, read_confined(in_data_folder(data_folder, document.path), read_limits::document()));
        return true;
    } catch (const tables::Error&) {
        return false;
    }
}

void describe(const Document& document, const QString& path, Row& row) {
    // The short name is a caption of at most that many characters; the whole name stays in the path.
    row.set(scan_temp::filename, storable(document.listed_name()).left(scan_temp::filename.width));
    row.set(scan_temp::comboname, storable(path));
    row.set(scan_temp::xtention, storable(document.type()));
    row.set(scan_temp::isselected, false);
}

} // namespace

tables::Structure scan_temp_structure() {
    using namespace scan_temp;
    return tables::Structure({filename.spec(), comboname.spec(), xtention.spec(), isselected.spec()});
}

std::vector<Record> report_lines(const Documents& documents, const QDir& data_folder,
                                 std::optional<ConfinedTray>& stand_ins) {
    std::vector<Record> lines;
    for (const Document& document : documents) {
        QString path = data_folder.relativeFilePath(document.path);
        if (unstorable_character(path) || path.size() > scan_temp::comboname.width) {
            if (!stand_ins)
                stand_ins.emplace(in_data_folder(data_folder, data_folder.absolutePath()), ".view-");
            // Without a copy the page says that its picture is not available.
            const QString name = QString::number(lines.size());
            if (copy_in(data_folder, document, *stand_ins, name))
                path = data_folder.relativeFilePath(stand_ins->path() + '/' + name);
        }
        describe(document, path, lines.emplace_back(scan_temp_structure()));
    }
    return lines;
}

WorkList::WorkList(const QDir& install_folder) : database_(install_folder.filesystemAbsolutePath()) {
    // Making it anew also brings an older copy up to these fields.
    tables::create_table(database_, scan_temp::table, scan_temp_structure());
    rows_ = database_.open(scan_temp::table, {}, tables::Access::exclusive);
}

void WorkList::list(const Documents& documents) {
    const tables::Filter shown = rows_.view().filter;
    rows_.set_filter({});
    for (tables::Cursor& row : rows_)
        row.remove();
    for (const Document& document : documents)
        append(document);
    rows_.set_filter(shown);
    store();
    rows_.first();
}

void WorkList::add(const Document& document) {
    tables::Cursor every_row = rows_.clone();
    every_row.set_filter({});
    for (const tables::Cursor& row : every_row) {
        if (document_of(row) == document)
            return;
    }
    append(document);
    store();
}

void WorkList::drop(const Document& document) {
    for (tables::Cursor& row : rows_) {
        if (document_of(row) == document)
            row.remove();
    }
    store();
    rows_.first();
}

void WorkList::show_only(const QStringList& types) {
    rows_.set_filter(
        [types](const Row& row) { return types.isEmpty() || types.contains(row[scan_temp::xtention]); });
    rows_.first();
}

void WorkList::check_all(bool checked) {
    for (Row& row : rows_)
        row.set(scan_temp::isselected, checked);
    store();
    rows_.first();
}

Documents WorkList::checked() const {
    Documents documents;
    for (const tables::Cursor& row : rows_.clone()) {
        if (row[scan_temp::isselected])
            documents.push_back(document_of(row));
    }
    return documents;
}

void WorkList::append(const Document& document) {
    rows_.append();
    describe(document, shown_in_grid(document.shown_path()), rows_);
    by_record_.push_back(document);
}

const Document& WorkList::document_of(const tables::Cursor& row) const {
    return by_record_.at(static_cast<std::size_t>(row.record_number() - 1));
}

void WorkList::store() {
    // After a failure the numbers must still lead to the right files: a task may delete them.
    const auto keep_in_step = qScopeGuard([this, stored = rows_.stored_rows()] {
        if (rows_.has_changes()) {
            rows_.revert();
            by_record_.resize(static_cast<std::size_t>(stored));
        }
    });
    if (!rows_.commit())
        throw tables::Error("The list of documents could not be stored.");
}

} // namespace ksw::reports
