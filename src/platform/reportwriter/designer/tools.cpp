// What the designer's tools do.
#include "platform/reportwriter/designer/tools.h"

#include "platform/forms/messages.h"
#include "platform/forms/pickers.h"
#include "platform/reportwriter/compose/pictures.h"
#include "platform/reportwriter/designer/dialogs.h"
#include "platform/reportwriter/designer/table_editing.h"
#include "platform/reportwriter/files.h"

namespace ksw::reportwriter {
namespace {

using forms::MenuEntry;
using forms::Tool;
using forms::Ui;
using Type = Marker::Type;

// Builds the commands of the designer's tool bars as captions with callbacks that act on the
// editor. Most callbacks ask through a dialog first, and an empty answer leaves the document as it
// was. Whether a command is enabled or checked is worked out from the editor's cursor when asked,
// not when the tools are built. The callbacks hold the Ui, Editor and Context by reference, so
// these must outlive the tools. Once a marker or picture stands in the text, edit_token runs the
// same dialogs on it again.
constexpr qint64 largest_picture_file = 20'000'000;
constexpr QRgb cell_shade = qRgb(0xE4, 0xE8, 0xEF);

// These markers are asked for in a dialog before they go in. The same test puts the dots on their
// captions and decides whether edit_token has anything to ask.
bool takes_expression(const Marker& marker) {
    return marker.type == Type::if_ || marker.type == Type::each || marker.type == Type::group;
}

void insert_picture(Ui& ui, Editor& editor, const Context& context, const PlacedPicture& proposal) {
    if (const auto picture = ask_picture(ui, context, proposal))
        editor.insert_token(*picture);
}

void insert_picture_file(Ui& ui, Editor& editor, const Context& context) {
    const auto path = pick_file(ui, {.title = "Insert Picture",
                                     .folder = context.picture_folder,
                                     .filter = "Pictures (*.jpg *.jpeg *.png *.bmp *.gif)"});
    if (!path)
        return;
    const QByteArray bytes = read_picked_file(
        *path, {largest_picture_file, "a picture for a layout", "Choose a smaller copy of it."});
    const QSizeF room = editor.sheet().page().text_area().size();
    const QImage image = picture_from(bytes, room);
    if (image.isNull())
        return tell(ui, "That file is not a picture that can be read.", forms::Icon::warning);
    // Brings pixels to the unit of the text area, so that the two sizes can be compared.
    const QSizeF natural = QSizeF(image.size()) / pixels(1);
    // Shrinks a large picture to fit but never enlarges a small one. With 800 by 400 in a room of
    // 500 by 700, the bound is 500 by 400 and the result 500 by 250. The last step keeps a very
    // thin picture at least 1 high and wide: 2000 by 1 would otherwise become 500 by 0.25.
    const QSizeF size = natural.scaled(natural.boundedTo(room), Qt::KeepAspectRatio).expandedTo({1, 1});
    // The sheet takes the bytes before the dialog opens, because the proposal refers to the
    // picture by the text that adopt_picture returns.
    insert_picture(ui, editor, context, {{{.text = editor.sheet().adopt_picture(bytes)}}, size});
}

void insert_table(Ui& ui, Editor& editor) {
    const auto size = ask_table_size(ui);
    if (!size)
        return;
    const auto columns = static_cast<std::size_t>(size->width());
    const Cell cell{.frame = {.box = true}, .paragraphs = {{.format = {.letters = editor.letters()}}}};
    // A width of 3 gives three default columns and three copies of the cell. The finished row is
    // then repeated for the height.
    const TableRow row{.columns = std::vector<Column>(columns), .cells = std::vector(columns, cell)};
    QTextCursor cursor = editor.textCursor();
    cursor.clearSelection();
    const int start = cursor.position();
    editor.sheet().insert_table(cursor, std::vector(static_cast<std::size_t>(size->height()), row));
    // One past the start lies inside the first cell, so typing goes on there.
    cursor.setPosition(start + 1);
    editor.setTextCursor(cursor);
}

/// A condition or a list comes with its end, around the selection or an empty line.
void insert_section(Ui& ui, Editor& editor, const Context& context, const Marker& proposal) {
    // A marker without an expression goes in at once, with no dialog.
    const auto marker = takes_expression(proposal) ? ask_marker(ui, context, proposal) : proposal;
    if (!marker)
        return;
    QTextCursor start = editor.textCursor();
    // An edit block counts for the whole document, so what the editor inserts through its own
    // cursor falls into the same undo step.
    start.beginEditBlock();
    if (marker->type == Type::if_ || marker->type == Type::each) {
        // Kept as a number because the cursor itself moves when text goes in at its place. The end
        // marker is inserted first: with 10 to 25 selected it goes in at 25, and 10 still holds
        // for the opening marker. The other way round, 25 would have shifted.
        const int from = start.selectionStart();
        QTextCursor end = start;
        end.setPosition(start.selectionEnd());
        // Without a selection the end needs a line of its own. From position 10 the new block
        // starts at 11 and takes the end marker, while the opening marker goes in at 10.
        if (!start.hasSelection())
            end.insertBlock();
        editor.setTextCursor(end);
        editor.insert_token(Marker{Type::end});
        start.setPosition(from);
        editor.setTextCursor(start);
    }
    editor.insert_token(*marker);
    start.endEditBlock();
}

std::vector<MenuEntry> table_entries(Ui& ui, Editor& editor) {
    const forms::Condition in_table = [&editor] { return editor.textCursor().currentTable() != nullptr; };
    // Made anew for each use, since a TableEditing stays with the cell it was built on. Call it
    // only when in_table holds.
    const auto table = [&editor] { return TableEditing(editor.sheet(), editor.textCursor()); };
    const auto command = [&](const char* caption, void (TableEditing::*change)()) {
        // Copies the table lambda and the method pointer, because the action runs long after this
        // function has returned.
        const auto action = [&editor, table, change] {
            // A cursor at the end of its cell would be pushed on into the new one.
            QTextCursor place = editor.textCursor();
            place.clearSelection();
            place.setKeepPositionOnInsert(true);
            (table().*change)();
            // Only the position was held during the insertion, and the anchor may have moved on.
            // Setting the position brings both together again, so that no selection appears.
            place.setPosition(place.position());
            place.setKeepPositionOnInsert(false);
            editor.setTextCursor(place);
        };
        return MenuEntry{.caption = caption, .action = action, .enabled = in_table};
    };
    const auto toggle = [&](const char* caption, bool (*is_on)(const CellStyle&),
                            void (*set)(CellStyle&, bool)) {
        // The check may be asked for when the cursor is outside a table, so in_table has to come
        // first.
        const auto on = [=] { return in_table() && is_on(table().style()); };
        // The wanted state is fixed once, from the cursor's cell, before any cell changes. If that
        // cell is shaded and its neighbours are not, the whole row loses its shading instead of
        // each cell flipping on its own.
        const auto flip = [=] {
            table().change_style([set, wanted = !on()](CellStyle& style) { set(style, wanted); });
        };
        return MenuEntry{.caption = caption, .action = flip, .enabled = in_table, .checked = on};
    };
    const auto change_width = [&ui, table] {
        if (const auto column = ask_column_width(ui, table().column()))
            table().set_column(*column);
    };
    using S = const CellStyle&;
    // New Table is enabled only outside a table, the other commands only inside one. Lines shows
    // as on for a box, an over line or an under line, and setting it clears the last two either
    // way. A row with just an under line therefore goes to no lines first, and to a full box on
    // the next use.
    return {{.caption = "&New Table...",
             .action = [&] { insert_table(ui, editor); },
             .enabled = std::not_fn(in_table)},
            {},
            command("Add &Row Below", &TableEditing::add_row),
            command("Add &Column to the Right", &TableEditing::add_column),
            command("&Delete Row", &TableEditing::remove_row),
            command("D&elete Column", &TableEditing::remove_column),
            command("&Join With Next Cell", &TableEditing::join_cells),
            command("S&plit Joined Cell", &TableEditing::split_cell),
            {.caption = "Column &Width...", .action = change_width, .enabled = in_table},
            {},
            toggle(
                "&Lines", [](S s) { return s.frame.box || s.frame.over || s.frame.under; },
                [](CellStyle& s, bool on) { s.frame.box = on, s.frame.over = s.frame.under = false; }),
            toggle(
                "&Shading", [](S s) { return s.frame.fill.has_value(); },
                [](CellStyle& s, bool on) { s.frame.fill = on ? std::optional(cell_shade) : std::nullopt; }),
            toggle(
                "Repeat Row on Each Pa&ge", [](S s) { return s.is_head; },
                [](CellStyle& s, bool on) { s.is_head = on; })};
}

std::vector<MenuEntry> section_entries(Ui& ui, Editor& editor, const Context& context) {
    const std::vector<std::vector<Marker>> parts{
        {{Type::break_}, {Type::if_}, {Type::each}, {Type::else_}, {Type::end}},
        {{Type::header, "first"}, {Type::header, "later"}, {Type::header}, {Type::detail}, {Type::footer}},
        {{Type::title}, {Type::heads}, {Type::group}, {Type::groupend}, {Type::summary}}};
    std::vector<MenuEntry> entries;
    // An empty entry goes between two groups, not before the first. Each action keeps its own copy
    // of the marker, because parts is gone by the time the menu is used. All of these entries are
    // disabled inside a table.
    for (const std::vector<Marker>& part : parts) {
        if (!entries.empty())
            entries.emplace_back();
        for (const Marker& marker : part)
            entries.push_back(
                {.caption = describe(marker) + (takes_expression(marker) ? "..." : ""),
                 .action = [&ui, &editor, &context, marker] { insert_section(ui, editor, context, marker); },
                 .enabled = [&editor] { return !editor.textCursor().currentTable(); }});
    }
    return entries;
}

void change_paragraphs(Ui& ui, Editor& editor) {
    if (const auto changed = ask_paragraph(ui, editor.format()))
        editor.change_format([&changed](Format& format) {
            // The dialog's answer replaces everything but the alignment, which belongs to the
            // align tools.
            const Align own = format.align;
            format = *changed;
            format.align = own;
        });
}

} // namespace

std::vector<Tool> format_tools(Editor& editor) {
    // Bold, for example, gets Ctrl+B and the name "text_bold". The flag points to the member of
    // Letters that the check mark reads.
    const auto style = [&editor](const char* caption, Qt::Key key, bool Letters::*flag, forms::Action flip) {
        return Tool{{.caption = caption,
                     .action = std::move(flip),
                     .key = Qt::CTRL | key,
                     .checked = [&editor, flag] { return editor.letters().*flag; }},
                    "text_" + QString(caption).toLower()};
    };
    // Unlike the styles, an alignment does not flip: choosing it again sets the same side.
    const auto align = [&editor](const char* caption, Align side) {
        return Tool{
            {.caption = caption,
             .action = [&editor,
                        side] { editor.change_format([side](Format& format) { format.align = side; }); },
             .checked = [&editor, side] { return editor.format().align == side; }},
            "align_" + QString(caption).toLower()};
    };
    return {style("Bold", Qt::Key_B, &Letters::bold,
                  [&editor] { editor.setFontWeight(editor.letters().bold ? QFont::Normal : QFont::Bold); }),
            style("Italic", Qt::Key_I, &Letters::italic,
                  [&editor] { editor.setFontItalic(!editor.letters().italic); }),
            style("Underline", Qt::Key_U, &Letters::underline,
                  [&editor] { editor.setFontUnderline(!editor.letters().underline); }),
            align("Left", Align::left),
            align("Center", Align::center),
            align("Right", Align::right),
            align("Justify", Align::justify)};
}

std::vector<Tool> content_tools(Ui& ui, Editor& editor, const Context& context) {
    const auto insert_field = [&] {
        if (const auto expression = pick_expression(ui, context))
            editor.insert_expression(*expression);
    };
    const auto change_page = [&] {
        if (const auto page = ask_page_setup(ui, editor.sheet().page()))
            editor.sheet().set_page(*page);
    };
    // A picture named by a field has no file to measure, so its dialog starts from an empty marker
    // and 3 by 2 inches.
    const std::vector<MenuEntry> pictures{
        {"From a &File...", [&] { insert_picture_file(ui, editor, context); }},
        {"&Named by a Field...", [&] {
             insert_picture(ui, editor, context, {{}, QSizeF(3, 2) * inch});
         }}};
    return {
        {{.caption = "Field...", .action = insert_field, .hint = "Insert a field, a variable or a function"}},
        {{.caption = "Picture", .entries = pictures}},
        {{.caption = "Table", .entries = table_entries(ui, editor)}},
        {{.caption = "Section", .entries = section_entries(ui, editor, context)}},
        {{.caption = "Paragraph...",
          .action = [&] { change_paragraphs(ui, editor); },
          .hint = "Indents, spacing and lines"}},
        {{.caption = "Page...", .action = change_page, .hint = "Paper and margins"}}};
}

// The selection must cover the token, because the token is read from its character format. A
// cancelled dialog, or a marker without an expression, leaves the text alone.
void edit_token(Ui& ui, Editor& editor, const Context& context, QTextCursor selection) {
    std::optional<Token> token = token_of(selection.charFormat());
    if (!token)
        return;
    // The pointer looks into token itself. That holds because the dialog has returned before its
    // answer overwrites token.
    if (const auto* picture = std::get_if<PlacedPicture>(&*token))
        token = ask_picture(ui, context, *picture);
    else
        token = takes_expression(std::get<Marker>(*token)) ? ask_marker(ui, context, std::get<Marker>(*token))
                                                           : std::nullopt;
    if (token)
        editor.sheet().insert_token(selection, *token);
}

} // namespace ksw::reportwriter
