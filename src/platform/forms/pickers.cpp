// Qt's own pickers, shown through the kit so that the run can end under them.
#include "platform/forms/pickers.h"

#include <QColorDialog>
#include <QFileDialog>

namespace ksw::forms {
namespace {

std::optional<QString> picked_path(Ui& ui, QFileDialog& dialog) {
    dialog.setObjectName("file_picker");
    ui.show_modal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> picked_file(Ui& ui, QFileDialog& dialog, const FileRequest& request) {
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    if (!request.button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.button);
    return picked_path(ui, dialog);
}

} // namespace

std::optional<QString> pick_file(Ui& ui, const FileRequest& request) {
    QFileDialog dialog(nullptr, request.title, request.folder, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return picked_file(ui, dialog, request);
}

std::optional<QString> pick_file_or_new_name(Ui& ui, const FileRequest& request) {
    QFileDialog dialog(nullptr, request.title, request.folder, request.filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    return picked_file(ui, dialog, request);
}

std::optional<QString> pick_file_to_save(Ui& ui, const FileRequest& request, const QString& name) {
    QFileDialog dialog(nullptr, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(name).suffix());
    dialog.selectFile(name);
    return picked_file(ui, dialog, request);
}

std::optional<QString> pick_folder(Ui& ui, const QString& title, const QString& start) {
    QFileDialog dialog(nullptr, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return picked_path(ui, dialog);
}

std::optional<QColor> pick_color(Ui& ui, QColor start) {
    QColorDialog dialog(start);
    dialog.setObjectName("color_picker");
    ui.show_modal(dialog);
    return dialog.result() == QDialog::Accepted ? std::optional(dialog.selectedColor()) : std::nullopt;
}

} // namespace ksw::forms
