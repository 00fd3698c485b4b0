// Typing, pasting and painting in the designer.
#include "platform/reportwriter/designer/editor.h"

#include "platform/forms/own_keys.h"
#include "platform/forms/theme.h"
#include "platform/reportwriter/compose/faults.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QUuid>

namespace ksw::reportwriter {
namespace {

// The format under which a copy's ticket travels on the clipboard. It carries only the ticket; the
// formatted text itself stays in copied_.
constexpr auto ticket_type = "application/x-kestrowe-layout-ticket";
constexpr QColor field_shade{0xDD, 0xE9, 0xFA};
constexpr QColor fault_shade{0xFF, 0xC9, 0xC4};

// Extra selections are only painted over the text. They do not enter the document, so shading adds
// no undo steps and does not mark the layout as modified.
QTextEdit::ExtraSelection shading(QTextDocument& document, const Place& place, bool is_bad) {
    QTextEdit::ExtraSelection shade{QTextCursor(&document), {}};
    shade.cursor.setPosition(place.from);
    shade.cursor.setPosition(place.to, QTextCursor::KeepAnchor);
    shade.format.setBackground(is_bad ? fault_shade : field_shade);
    if (is_bad) {
        shade.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        shade.format.setUnderlineColor(forms::colors::alert);
    }
    return shade;
}

void draw_lines(QPainter& painter, const QRectF& area, const Frame& frame) {
    painter.setPen(QColor(frame.line));
    if (frame.box)
        painter.drawRect(area);
    if (frame.over)
        painter.drawLine(area.topLeft(), area.topRight());
    if (frame.under)
        painter.drawLine(area.bottomLeft(), area.bottomRight());
}

} // namespace

// The sheet is made a child of the editor, which therefore deletes it. changed_ starts out true,
// so the closing check() does a full pass and sets the wrap width that FixedPixelWidth needs.
Editor::Editor(const Layout& layout, const Context& context)
    : context_(context), sheet_(new Sheet(layout, context.picture_folder)) {
    sheet_->setParent(this);
    setDocument(sheet_);
    setCurrentCharFormat(char_format(letters_of(QTextCursor(sheet_).charFormat())));
    setProperty(forms::property::own_keys, true);
    setLineWrapMode(FixedPixelWidth);
    setTabStopDistance(pixels(inch / 2));
    // A change only raises the flag. Reading the sheet and looking for faults wait for the next
    // check(), so many small edits cost one pass.
    connect(sheet_, &QTextDocument::contentsChanged, this, [this] { changed_ = true; });
    check();
}

// Does nothing unless the text has changed since the last call, so it can be called at every
// refresh. places_ and problems_ hold positions in the text and are valid only until the next
// edit; code that uses them after an edit must call this first.
void Editor::check() {
    if (!std::exchange(changed_, false))
        return;
    const int paper_width = qRound(pixels(sheet_->page().size().width()));
    // Setting the width lays out the whole text again, so it is set only when the paper's width
    // has changed.
    if (lineWrapColumnOrWidth() != paper_width)
        setLineWrapColumnOrWidth(paper_width);

    Reading reading = sheet_->read();
    const std::vector<Fault> faults = find_faults(reading.layout, context_);
    // Only the places are moved out; reading.layout is still needed in the loop below.
    places_ = std::move(reading.places);
    problems_.clear();
    QList<ExtraSelection> shades;
    for (const Place& place : places_) {
        const auto fault = std::find_if(faults.begin(), faults.end(), [&](const Fault& candidate) {
            const bool is_marker = std::holds_alternative<Marker>(
                reading.layout.lines[static_cast<std::size_t>(place.line - 1)].content);
            return candidate.line == place.line && (is_marker || candidate.expression == place.expression);
        });
        if (fault != faults.end())
            problems_.push_back({fault->message, place.from});
        // A sound place that is one character long gets no shade; a faulty one is marked whatever
        // its length.
        if (fault != faults.end() || place.to - place.from > 1)
            shades << shading(*sheet_, place, fault != faults.end());
    }
    setExtraSelections(shades);
}

void Editor::change_format(const std::function<void(Format&)>& change) {
    QTextCursor selection = textCursor();
    selection.beginEditBlock();
    // Without a selection, start and end coincide and only the cursor's paragraph changes. A
    // selection that ends right at the start of a paragraph includes that paragraph, because of
    // the `<=`. The edit block spans the whole document, so it also joins the changes made through
    // the other cursors in the loop.
    for (QTextBlock block = sheet_->findBlock(selection.selectionStart());
         block.isValid() && block.position() <= selection.selectionEnd(); block = block.next()) {
        Format changed = format_of(block.blockFormat());
        change(changed);
        QTextCursor(block).setBlockFormat(block_format(changed));
    }
    selection.endEditBlock();
}

void Editor::insert_expression(const QString& expression) {
    // The test for braces uses places_, which must match the present text.
    check();
    QTextCursor cursor = textCursor();
    // Both comparisons are strict. For a place from 10 to 15, a cursor at 11 to 14 is inside,
    // while at 10 or 15 it stands outside the braces and the expression gets its own.
    const bool in_braces = std::any_of(places_.begin(), places_.end(), [&cursor](const Place& place) {
        return place.from < cursor.selectionStart() && cursor.selectionEnd() < place.to;
    });
    cursor.insertText(in_braces ? expression : '{' + expression + '}');
    // A function that waits for its first value takes the next field that is inserted.
    if (const qsizetype gap = expression.indexOf("( "); gap >= 0)
        cursor.setPosition(cursor.position() - static_cast<int>(expression.size() - gap) +
                           (in_braces ? 2 : 1));
    // Inserting "sum( )" at position 0 with braces ends at 8, and the cursor goes to 8 - 3 + 1 =
    // 6; within existing braces it is 6 - 3 + 2 = 5. Both are just after the space between the
    // parentheses. textCursor() gave a copy, so the move must be handed back.
    setTextCursor(cursor);
}

void Editor::insert_token(const Token& token) {
    QTextCursor cursor = textCursor();
    const bool is_marker = std::holds_alternative<Marker>(token);
    cursor.beginEditBlock();
    // The token is inserted beside the selected text and does not replace it.
    cursor.clearSelection();
    if (!cursor.atBlockStart())
        cursor.insertBlock();
    // Remembered before a marker resets its line to the default format, so that the paragraph
    // after it gets its own format back.
    const QTextBlockFormat following = cursor.blockFormat();
    if (is_marker)
        cursor.setBlockFormat(block_format({}));
    sheet_->insert_token(cursor, token);
    // A marker always gets a paragraph after it, even at the end of the text. Another token needs
    // one only when text follows it: in the middle of "abcd" it leaves "ab", the token and "cd" on
    // three lines.
    if (is_marker || !cursor.atBlockEnd())
        cursor.insertBlock(following, char_format(letters_of(cursor.charFormat())));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// Each copy draws a new ticket, so a later paste can tell whether the clipboard still holds this
// copy. Other programs get the plain text, without the characters that stand for embedded objects.
QMimeData* Editor::createMimeDataFromSelection() const {
    copied_ = textCursor().selection();
    copied_ticket_ = QUuid::createUuid().toByteArray();
    auto* data = new QMimeData;
    data->setText(copied_.toPlainText().remove(QChar::ObjectReplacementCharacter));
    data->setData(ticket_type, copied_ticket_);
    return data;
}

bool Editor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

// Decides whether pasted text becomes a field. In "alias.field" only the alias is looked up, among
// tables and lists. A variable must contain an underscore, so an ordinary word that happens to be
// a variable's name is pasted as text.
bool Editor::names_something(const QString& text) const {
    const auto match = QRegularExpression(R"(^(\w+)\.\w+$)").match(text);
    const QString alias = match.captured(1);
    return match.hasMatch() ? context_.tables.contains(alias) || context_.lists.contains(alias)
                            : text.contains('_') && context_.variables.contains(text);
}

// Text from other programs comes without its format, which may hold things that a layout cannot.
void Editor::insertFromMimeData(const QMimeData* source) {
    const QString name = source->text().trimmed().toLower();
    // The ticket matches only while the clipboard holds this editor's latest copy; then the
    // fragment goes in with its full format. A copy from another editor has a different ticket and
    // is treated as plain text.
    if (source->hasFormat(ticket_type) && source->data(ticket_type) == copied_ticket_)
        textCursor().insertFragment(copied_);
    else if (names_something(name))
        insert_expression(name);
    else
        textCursor().insertText(source->text().remove(QChar::Null));
    ensureCursorVisible();
}

void Editor::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointF point =
        event->position() + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QTextCursor cursor(sheet_);
    // A click that hits no text gives -1, which becomes 0. The format under the pointer is
    // therefore tested as well as the selected character, or a click on empty space would open a
    // token at the start of the text.
    cursor.setPosition(std::max(0, sheet_->documentLayout()->hitTest(point, Qt::ExactHit)));
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    if (on_token_ && token_of(sheet_->documentLayout()->formatAt(point).toCharFormat()) &&
        token_of(cursor.charFormat()))
        on_token_(cursor);
    else
        QTextEdit::mouseDoubleClickEvent(event);
}

void Editor::keyPressEvent(QKeyEvent* event) {
    // Qt's own Enter on an empty paragraph would drop its format instead of adding a line.
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        // The new paragraph takes over the current one's format and the letters in use, so writing
        // goes on unchanged.
        textCursor().insertBlock(textCursor().blockFormat(), char_format(letters()));
        ensureCursorVisible();
    } else {
        QTextEdit::keyPressEvent(event);
    }
}

void Editor::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    // From here on the painter works in the document's coordinates, so the rectangles from the
    // layout can be used without allowing for scrolling.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const PageSetup page = sheet_->page();
    // The visible part of the document; the margin lines and the area beside the paper are drawn
    // only that far.
    const QRectF seen =
        viewport()->rect().translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.fillRect(QRectF(pixels(page.size().width()), seen.top(), seen.width(), seen.height()),
                     forms::colors::rule);
    const double left = pixels(page.text_area().left()) - 1;
    const double right = pixels(page.text_area().right());
    painter.setPen(QPen(forms::colors::rule, 1, Qt::DotLine));
    for (const double margin : {left, right})
        painter.drawLine(QLineF(margin, seen.top(), margin, seen.bottom()));
    for (QTextBlock block = sheet_->begin(); block.isValid(); block = block.next()) {
        const Format own = format_of(block.blockFormat());
        if (!own.frame.is_drawn())
            continue;
        // The height comes from the laid-out paragraph, but the sides are worked out from the page
        // margins and the paragraph's indents, so the lines span the width set for the text and
        // not that of the words.
        const QRectF area = sheet_->documentLayout()->blockBoundingRect(block);
        draw_lines(painter,
                   {QPointF(left + pixels(own.indent), area.top()),
                    QPointF(right - pixels(own.right_indent), area.bottom())},
                   own.frame);
    }
}

} // namespace ksw::reportwriter
