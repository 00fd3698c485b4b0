// What the notes tabs of the two page sets share.
#pragma once

#include "clientpages/page_parts.h"

namespace ksw {

/// Starts the client's notebook, if need be, whenever the content shows.
forms::Item with_notebook(CasePage& page, const forms::Item& content);
/// Read-only until `modifying_notes` is set. It keeps `selection` up to date.
forms::Box notebook_box(CasePage& page, QString& selection);
/// Shown while `writing_note` is set. Typing in it enters edit mode.
forms::Box new_note_box(CasePage& page);
/// Shows that box with `beginning` in it, and puts the caret after that.
void begin_note(CasePage& page, const QString& beginning);
/// The stamp of this moment and this user.
QString current_entry_stamp(App& app);
/// "Print All ---" and the same for the selected text, with their icons.
forms::Item notes_printers(CasePage& page, const char* selected_caption, const QString& selection,
                           AfterPrint after);

} // namespace ksw
