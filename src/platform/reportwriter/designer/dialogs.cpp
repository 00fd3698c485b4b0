// The designer's small dialogs.
#include "platform/reportwriter/designer/dialogs.h"

#include "platform/forms/kit.h"
#include "platform/reportwriter/designer/sheet.h"

#include <deque>

namespace ksw::reportwriter {
namespace {

using forms::button;
using forms::check_box;
using forms::Fields;
using forms::Item;
using forms::Ui;

/// OK and Cancel under some fields, of which the measures are edited as decimals and held to their bounds.
class Question {
public:
    Question(Ui& ui, const QString& name, const QString& title)
        : screen_(ui, {.name = name, .title = title}) {}

    /// `value` counts in points, and is shown in `unit`s. It changes only when the user changes the box.
    Item measure(double& value, double unit, double least, double most) {
        // The box works on a decimal of two places beside the value. A spacing of 1.5 with unit 1
        // becomes 150 hundredths and shows as 1.50; typing 1.25 gives 125 / 100 = 1.25. The bounds
        // count in units, since clamping comes before the multiplication. A value with finer
        // digits than the box shows keeps them if the box is not touched.
        Decimal& shown = shown_.emplace_back(Decimal::scaled(qRound64(value / unit * 100), 2));
        return forms::amount(shown, "999.99").on_change([&shown, &value, unit, least, most] {
            value = std::clamp(static_cast<double>((shown * 100).to_integer()) / 100, least, most) * unit;
        });
    }
    Item inches(double& value, double least = 0) { return measure(value, inch, least, 20); }

    // OK closes the screen only when the check passes; after a refusal the dialog stays open with
    // its entries. Cancel leaves `accepted` false, but the fields may have changed the caller's
    // variables by then, so callers must go by the result.
    bool ask(const Item& fields, const forms::Check& acceptable = {}) {
        bool accepted = false;
        const auto accept = [&] {
            accepted = acceptable();
            if (accepted)
                screen_.close();
        };
        screen_.run(
            forms::Column{fields, forms::Buttons{button("OK", accept).on_enter(),
                                                 button("Cancel", screen_.closer()).cancels().on_escape()}});
        return accepted;
    }

private:
    // The fields hold references to these decimals. A deque does not move its elements when it
    // grows at the end, as a vector would, and being declared before the screen it is destroyed
    // after it.
    std::deque<Decimal> shown_;
    forms::Screen screen_;
};

// Turns a cancelled dialog into an empty result, which discards the edited copy.
template <class T>
std::optional<T> given_if(bool accepted, const T& value) {
    return accepted ? std::optional(value) : std::nullopt;
}

// `ui` and `context` are held by reference and must outlive the button. When the user picks
// nothing, `take` is not called.
Item field_button(Ui& ui, const Context& context, std::function<void(const QString&)> take) {
    return button("&Field...",
                  [&ui, &context, take = std::move(take)] {
                      if (const auto picked = pick_expression(ui, context))
                          take(*picked);
                  })
        .compact();
}

} // namespace

// `names` follows the order of `papers`, because the index chosen below is used to look up the
// size. "Other" is added at the end only when the page's size matches none of the known ones.
std::optional<PageSetup> ask_page_setup(Ui& ui, PageSetup page) {
    QStringList names;
    QString paper = "Other";
    for (const Paper& known : papers) {
        names << QString(known.name).left(1).toUpper() + QString(known.name).mid(1);
        if (known.size == page.paper)
            paper = names.back();
    }
    if (!names.contains(paper))
        names << paper;
    double left = page.margins.left();
    double top = page.margins.top();
    double right = page.margins.right();
    double bottom = page.margins.bottom();

    Question question(ui, "designer_page", "Page Set-Up");
    const Fields fields{
        {"Paper", forms::drop_down(paper, names).width(12), check_box("&Landscape", page.landscape)},
        {"Top margin", question.inches(top), "inches"},
        {"Bottom margin", question.inches(bottom), "inches"},
        {"Left margin", question.inches(left), "inches"},
        {"Right margin", question.inches(right), "inches"}};
    // Kept apart because OK writes to page.paper even when the margins are then refused. Someone
    // who tries a known paper, is refused and goes back to "Other" must get the first size again.
    const QSizeF other = page.paper;
    const bool accepted = question.ask(fields, [&] {
        // "Other" stands at index papers.size(), one past the last known paper, and so falls
        // through to the size kept above.
        const auto chosen = static_cast<std::size_t>(names.indexOf(paper));
        page.paper = chosen < papers.size() ? papers.at(chosen).size : other;
        page.margins = {left, top, right, bottom};
        if (!page.leaves_room())
            tell(ui, "These margins leave no room on the page.", forms::Icon::warning);
        return page.leaves_room();
    });
    return given_if(accepted, page);
}

// The fields edit the parameter, which is a copy, so cancelling leaves the caller's format alone.
// The first line's indent may go down to -20 inches, which lets it start to the left of the
// others.
std::optional<Format> ask_paragraph(Ui& ui, Format format) {
    Question question(ui, "designer_paragraph", "Paragraph");
    const bool accepted = question.ask(
        Fields{{"Left indent", question.inches(format.indent), "inches"},
               {"Right indent", question.inches(format.right_indent), "inches"},
               {"First line", question.inches(format.first_indent, -20), "inches"},
               {"Space before", question.measure(format.before, 1, 0, 720), "points"},
               {"Space after", question.measure(format.after, 1, 0, 720), "points"},
               {"Line spacing", question.measure(format.spacing, 1, 0.5, 5), "lines"},
               {"Lines", check_box("&Above", format.frame.over), check_box("&Below", format.frame.under),
                check_box("All a&round", format.frame.box)},
               {check_box("&Keep on one page with the next paragraph", format.keep)},
               {check_box("Leave &out when its fields are empty", format.optional)}});
    return given_if(accepted, format);
}

std::optional<QSize> ask_table_size(Ui& ui) {
    int columns = 2;
    int rows = 2;
    const bool accepted =
        Question(ui, "designer_table", "New Table")
            .ask(Fields{{"Columns", forms::amount(columns, "99")}, {"Rows", forms::amount(rows, "99")}});
    // Numbers out of range are corrected without a message: 0 columns become 1, 45 become 20, and
    // 0 rows become 1.
    return given_if(accepted, QSize(std::clamp(columns, 1, 20), std::max(rows, 1)));
}

std::optional<Column> ask_column_width(Ui& ui, Column column) {
    // A column that shares the remaining width shows as 0, as the note in the dialog explains.
    double width = column.is_share ? 0 : column.width;
    Question question(ui, "designer_column", "Column Width");
    const bool accepted =
        question.ask(Fields{{"Width", question.inches(width), "inches"},
                            {forms::note("Columns of width 0 share what the others leave.")}});
    // Three outcomes: a width above 0 makes a fixed column of at least a tenth of an inch, so 0.05
    // becomes 0.1; 0 for a column that shared already gives it back unchanged; 0 for a column that
    // was fixed gives a default Column.
    return given_if(accepted, width > 0         ? Column{std::max(width, inch / 10), false}
                              : column.is_share ? column
                                                : Column{});
}

// The name is edited as plain text and turned back into spans afterwards. Picking a field replaces
// the whole text with that field in braces. rwidth() and rheight() give references, so the
// measures write straight into the picture.
std::optional<PlacedPicture> ask_picture(Ui& ui, const Context& context, PlacedPicture picture) {
    QString name = shown_text(picture.name);
    Question question(ui, "designer_picture", "Picture");
    const bool accepted = question.ask(
        Fields{{"Picture", forms::text(name, 254).width(36),
                field_button(ui, context, [&name](const QString& field) { name = '{' + field + '}'; })},
               {"Greatest width", question.inches(picture.size.rwidth(), 0.1), "inches"},
               {"Greatest height", question.inches(picture.size.rheight(), 0.1), "inches"},
               {forms::note("A file in the data folder, or a field that holds the name of one.")}});
    picture.name = spans_shown_as(name.trimmed(), {});
    // An empty name counts as a cancelled dialog, so the caller gets no picture without a name.
    return given_if(accepted && !picture.name.empty(), picture);
}

// An `each` marker takes a list, so it offers the context's lists; the other types take free text
// with a field button. Here a picked field is added to the end of the text, so that an expression
// can be built up from several parts.
std::optional<Marker> ask_marker(Ui& ui, const Context& context, Marker marker) {
    QStringList lists;
    for (const auto& list : context.lists)
        lists << list.first;
    const QString caption = describe(Marker{marker.type});
    const Item field =
        field_button(ui, context, [&marker](const QString& picked) { marker.argument += picked; });
    const bool accepted =
        Question(ui, "designer_section", "Section")
            .ask(marker.type == Marker::Type::each
                     ? Fields{{caption, forms::combo(marker.argument, lists).width(44)}}
                     : Fields{{caption, forms::text(marker.argument, 254).width(44), field}});
    marker.argument = marker.argument.trimmed();
    // Text that is blank after trimming gives nothing, just as Cancel does.
    return given_if(accepted && !marker.argument.isEmpty(), marker);
}

} // namespace ksw::reportwriter
