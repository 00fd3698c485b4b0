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

} // namespace

std::optional<QString> pick_file(Ui& ui, const FileRequest& request) {
    QFileDialog dialog(nullptr, request.title, request.folder, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    if (!request.button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.button);
    return picked_path(ui, dialog);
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
