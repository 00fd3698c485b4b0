// What can be done with the checked documents. Each task makes its own checks and tells the user.
#pragma once

#include "reports/documents/work_list.h"
#include "shell/app.h"

namespace ksw::reports {

void show_slides(App& app, WorkList& list);
void view_in_browser(App& app, WorkList& list);
/// Opens the checked PDF files or, when there are none, one PDF of the pictures.
void view_as_pdf(App& app, WorkList& list);
/// Opens the checked DOC and DOCX files or, when there are none, one document of the pictures.
void view_in_word_processor(App& app, WorkList& list);
void edit_picture(App& app, WorkList& list);

/// A document that cannot be moved or deleted is reported and keeps its row; the others go on.
void move_checked(App& app, WorkList& list);
void delete_checked(App& app, WorkList& list);

} // namespace ksw::reports
