// Filling in paragraphs and rows, under their conditions and lists.
#include "platform/reportwriter/compose/filler.h"

#include "platform/reportwriter/error.h"

namespace ksw::reportwriter {
namespace {

/// Memos break their lines with CR, LF, CR LF and LF CR alike. Other control characters print as blanks.
QString printable(const QString& text) {
    if (std::none_of(text.begin(), text.end(), [](QChar letter) { return letter < ' '; }))
        return text;
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar letter = text[i];
        const bool breaks = letter == '\r' || letter == '\n';
        result += breaks ? QChar('\n') : letter < ' ' && letter != '\t' ? QChar(' ') : letter;
        // Only two different characters make a pair, so CR LF gives one break while LF LF gives
        // two. CR CR LF also gives two: the first CR stands alone, the second takes the LF with
        // it.
        if (breaks && i + 1 < text.size() && text[i + 1] == (letter == '\r' ? '\n' : '\r'))
            ++i;
    }
    return result;
}

} // namespace

template <class Work>
auto Filler::at_line(const Line& line, const Work& work) {
    try {
        return work();
    } catch (const LayoutError&) {
        // Bodies are filled inside the call for their marker's line, so an error can pass through
        // several of these. The innermost call has already named the line that failed, and
        // wrapping it again would blame the marker.
        throw;
    } catch (const std::runtime_error& error) {
        throw LayoutError(layout_, line.number, error.what());
    }
}

void Filler::fill(const Band& band, Blocks& blocks) {
    for (const Step& step : band)
        at_line(*step.line, [&] { fill_step(step, blocks); });
}

Value Filler::argument_value(const Line& line) {
    // The line must hold a marker. What `std::get` throws otherwise is no `runtime_error` and
    // would pass `at_line` without a line number.
    return at_line(line, [&] { return evaluator_.value(std::get<Marker>(line.content).argument); });
}

void Filler::fill_step(const Step& step, Blocks& blocks) {
    // Comes before any value is read: when there is a database, the pace holds its read lock once
    // this returns.
    pace_.step();
    const auto& content = step.line->content;
    if (const auto* paragraph = std::get_if<Paragraph>(&content)) {
        // Filled as a copy, because filling overwrites the expressions and the same step is filled
        // again for the next row.
        if (Paragraph filled = *paragraph; fill_paragraph(filled))
            blocks.emplace_back(std::move(filled));
    } else if (const auto* row = std::get_if<TableRow>(&content)) {
        if (TableRow filled = *row; fill_row(filled))
            blocks.emplace_back(std::move(filled));
    } else if (const auto& marker = std::get<Marker>(content); marker.type == Marker::Type::each) {
        fill_each(step, EachClause(marker.argument), blocks);
    } else if (marker.type == Marker::Type::if_) {
        fill(is_empty(evaluator_.value(marker.argument)) ? step.otherwise : step.body, blocks);
    } else if (blocks.empty() || !std::holds_alternative<PageBreak>(blocks.back())) {
        // Breaks in a row collapse into one, even when they come from different rows of a list. A
        // break at the very start of the blocks is kept.
        blocks.emplace_back(PageBreak{});
    }
}

void Filler::fill_each(const Step& step, const EachClause& each, Blocks& blocks) {
    std::optional<Evaluator::Walk> walk(std::in_place, evaluator_, each.list, evaluator_.list(each.list));
    for (std::size_t i = 0; i < walk->size(); ++i) {
        if (!walk->go(i) || (!each.condition.isEmpty() && is_empty(evaluator_.value(each.condition))))
            continue;
        // Counts the rows that pass the condition, whether or not their body adds any block.
        ++walk->printed;
        fill(step.body, blocks);
    }
    const bool none = walk->printed == 0;
    // The count lives in the walk, so it is read first. The walk then ends before the other branch
    // is filled, which must not see the list's rows.
    walk.reset();
    if (none)
        fill(step.otherwise, blocks);
}

bool Filler::fill_paragraph(Paragraph& paragraph) {
    bool has_expression = false;
    bool has_value = false;
    for (Span& span : paragraph.spans) {
        if (span.type == Span::Type::expression) {
            span.type = Span::Type::text;
            span.text = evaluator_.text(span.text);
            has_expression = true;
            has_value |= !QStringView(span.text).trimmed().isEmpty();
        }
        span.text = printable(span.text);
        // The extra 1 makes empty spans count too: "abc" and an empty span use up 4 + 1 = 5. The
        // allowance runs on through all the bands this filler fills.
        left_.characters -= span.text.size() + 1;
        if (left_.characters < 0)
            throw Error("The report is too long.");
    }
    // An allowance of 2 lets two paragraphs through and throws at the third. Paragraphs that end
    // up left out are counted as well.
    if (left_.paragraphs-- == 0)
        throw Error("The report is too long.");
    // An optional paragraph needs a value that is not blank. A picture with a fixed name passes as
    // well, since whether it can be found shows only when pictures are loaded.
    return !paragraph.format.optional || has_value || (!has_expression && paragraph.format.picture.isValid());
}

// A label, which has no expression, goes or stays with the values beside it.
bool Filler::fill_row(TableRow& row) {
    bool wanted = false;
    for (Cell& cell : row.cells) {
        std::vector<Paragraph> kept;
        for (Paragraph& paragraph : cell.paragraphs) {
            // Must be settled before `fill_paragraph`, which turns expression spans into text.
            const bool is_label =
                std::none_of(paragraph.spans.begin(), paragraph.spans.end(),
                             [](const Span& span) { return span.type == Span::Type::expression; });
            const bool printed = fill_paragraph(paragraph);
            wanted |= printed;
            // The last test keeps a cell from ending up without paragraphs: if two optional values
            // are both blank, the first is dropped and the second stays, though neither makes the
            // row wanted.
            if (printed || is_label || (kept.empty() && &paragraph == &cell.paragraphs.back()))
                kept.push_back(std::move(paragraph));
        }
        cell.paragraphs = std::move(kept);
    }
    return wanted;
}

} // namespace ksw::reportwriter
