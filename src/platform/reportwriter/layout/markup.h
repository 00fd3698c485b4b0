// The text of one paragraph as it is written: escapes, tags and expressions in braces.
#pragma once

#include "platform/reportwriter/layout/attributes.h"
#include "platform/reportwriter/layout/layout.h"

namespace ksw::reportwriter {

/// The position of the brace that closes the one at `open`, passing over quoted text; -1 without one.
qsizetype closing_brace(QStringView text, qsizetype open);
/// Splits at each `separator` that is neither escaped nor inside an expression.
std::vector<QStringView> split_markup(QStringView text, QStringView separator);
/// Takes a leading `[attributes]` off the text, and the blanks around the text too.
QStringList take_attributes(QStringView& text);

/// Throws `Error` for what is not closed, and for an unknown attribute.
std::vector<Span> read_spans(QStringView text, const Letters& base, const Styles& styles);
QString markup_of(const std::vector<Span>& spans, const Letters& base);

/// Adds the span, joining plain text to the text before it when the letters are the same.
void append_span(std::vector<Span>& spans, Span span);

} // namespace ksw::reportwriter
