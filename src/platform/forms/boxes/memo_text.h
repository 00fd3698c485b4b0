// Stored memos break their lines with CR LF, LF CR, CR or LF; an editor knows only LF.
#pragma once

#include <QString>

namespace ksw::forms {

/// The text with each of its line breaks as one LF.
QString with_plain_breaks(const QString& stored);
/// The stored text after the editor's text became `edited`. What lies before and after the change stays
/// byte for byte; new line breaks are CR LF.
QString with_edit_applied(const QString& stored, const QString& edited);
/// `from` and `to` are places in the editor's text; `text` goes in as it is.
QString with_replaced(const QString& stored, qsizetype from, qsizetype to, const QString& text);

} // namespace ksw::forms
