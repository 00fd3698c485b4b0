// Arranging items. The tab order is the order in which they are written.
#pragma once

#include "platform/forms/edit_policy.h"
#include "platform/forms/item.h"

#include <QColor>

namespace ksw::forms {

/// One below the other, from the top.
struct Column : Element {
    Column(std::initializer_list<Item> items) : Column(Items(items)) {}
    explicit Column(Items items);
};

/// Side by side, sharing the width.
struct Columns : Element {
    Columns(std::initializer_list<Item> items) : Columns(Items(items)) {}
    explicit Columns(Items items);
};

/// Side by side from the left, each as wide as it needs. A caption names the boxes after it.
struct Line : Element {
    Line(std::initializer_list<Item> items) : Line(Items(items)) {}
    explicit Line(Items items);
};

/// A centred line.
struct Buttons : Element {
    Buttons(std::initializer_list<Item> items) : Buttons(Items(items)) {}
    explicit Buttons(Items items);
};

/// Lines whose first items, the captions, are aligned: `Fields{{"City, State", text(city), text(state)}}`.
/// A line of one item spans the whole width.
struct Fields : Element {
    Fields(std::initializer_list<Items> lines) : Fields(std::vector<Items>(lines)) {}
    explicit Fields(std::vector<Items> lines);
};

/// Rows and columns, for numbered families. A box under a heading is called "Heading 3" in the third row
/// below it.
struct Matrix : Element {
    Matrix(std::initializer_list<Items> rows) : Matrix(std::vector<Items>(rows)) {}
    explicit Matrix(std::vector<Items> rows);
};

/// The headings, then `row(1)` to `row(count)`, then any closing rows.
Matrix numbered_rows(Items headings, int count, const std::function<Items(int)>& row,
                     std::vector<Items> closing = {});

/// Takes up the spare room of its line or column.
Element spacer();
Element gap(int pixels = 8);
Element separator();
Element group(QString title, Item content);
/// A framed area in a colour of its own.
Element panel(Item content, QColor color = {});
/// A picture file, or ":/pictures/name.svg", behind the item, covering its whole area and cut at the sides
/// that stand out; an unreadable file leaves the area plain.
Element backdrop(QString file, Item content);
/// A coloured band behind the item while the condition holds. The band carries the marker's name.
Element marked(Item content, Condition condition, QColor color, QString marker_name = {});
/// `top` floats over `base`; give it a `visible_when`.
Element overlay(Item base, Item top, Qt::Alignment where = Qt::AlignCenter);
Element scrolling(Item content);
/// At least that large; 0 leaves a direction as it is.
Element sized(Item content, int width, int height = 0);
/// The boxes inside work on other rows, or under another policy, than the rest of the form.
Element within(Scope scope, Item content);
/// Runs `update` at each refresh while the item is shown, before its boxes read their values.
Element updating(Action update, Item content);

} // namespace ksw::forms
