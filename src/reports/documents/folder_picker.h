// Choosing a folder of the document tree.
#pragma once

#include "shell/app.h"

namespace ksw::reports {

/// `Scanned_Docs`, made when it is missing.
QDir document_tree(const App& app);

/// A folder inside a category. Anything else, or giving up, is refused with a message. A link is offered
/// only when it stays inside the data folder; `folders_leading_out` names the others.
std::optional<QDir> pick_document_folder(App& app, const QString& request);

} // namespace ksw::reports
