// Asking for a file, a folder or a colour. A cancelled picker gives nothing.
#pragma once

#include "platform/forms/ui.h"

#include <optional>

namespace ksw::forms {

struct FileRequest {
    QString title;
    QString folder;
    QString filter; ///< "Pictures (*.jpg *.png)"
    QString prompt; ///< In place of "File name".
    QString button; ///< In place of "Open".
};

std::optional<QString> pick_file(Ui& ui, const FileRequest& request);
/// As `pick_file`, but the name of a file that does not exist yet may be typed too.
std::optional<QString> pick_file_or_new_name(Ui& ui, const FileRequest& request);
/// Offers `name`, whose extension is added to a typed name that has none.
std::optional<QString> pick_file_to_save(Ui& ui, const FileRequest& request, const QString& name);
std::optional<QString> pick_folder(Ui& ui, const QString& title, const QString& start = {});
std::optional<QColor> pick_color(Ui& ui, QColor start);

} // namespace ksw::forms
