// A document as a word-processor file, in Rich Text Format.
#pragma once

#include "platform/reportwriter/compose/document.h"

namespace ksw::reportwriter {

/// Text, tables, pictures and page numbers all stay editable. Throws `Error` or `Cancelled`, and then
/// leaves no file.
void write_rtf(const Document& document, const QString& path, const Progress& progress = {});

} // namespace ksw::reportwriter
