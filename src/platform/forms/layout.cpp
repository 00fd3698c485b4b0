// Columns, lines and grids as Qt layouts.
#include "platform/forms/layout.h"

#include "platform/forms/form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace ksw::forms {
namespace {

constexpr int row_spacing = 3;
constexpr int line_spacing = 5;

template <class Layout>
Layout* bare(int spacing) {
    auto* layout = new Layout(new QWidget);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

void name_after(QWidget& widget, const QString& caption) {
    if (widget.accessibleName().isEmpty() && !caption.isEmpty())
        widget.setAccessibleName(caption.trimmed());
}

/// A label that changes, such as a user's own field caption, names its box as a fixed one does.
void name_after(Form& form, QWidget& widget, const QLabel* label) {
    if (!label || !widget.accessibleName().isEmpty())
        return;
    widget.setAccessibleName(label->text().trimmed());
    if (label->text().isEmpty())
        form.on_refresh(widget, [&widget, label] { widget.setAccessibleName(label->text().trimmed()); });
}

template <class Layout>
QWidget* build_box(Form& form, const Items& items, int spacing, Qt::Alignment alignment,
                   const QLabel* caption = nullptr) {
    auto* layout = bare<Layout>(spacing);
    bool stretches = false;
    for (const Item& item : items) {
        if (!item)
            continue;
        QWidget* widget = item.build(form);
        if (const auto* label = qobject_cast<QLabel*>(widget))
            caption = label;
        else if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLineEdit*>(widget))
            name_after(form, *widget, caption);
        layout->addWidget(widget, item.stretch_factor());
        stretches = stretches || item.stretch_factor() > 0;
    }
    if (!stretches)
        layout->setAlignment(alignment);
    return layout->parentWidget();
}

QGridLayout* bare_grid() {
    auto* grid = bare<QGridLayout>(row_spacing);
    grid->setHorizontalSpacing(line_spacing + 1);
    grid->setAlignment(Qt::AlignTop);
    return grid;
}

QWidget* build_fields(Form& form, const std::vector<Items>& lines) {
    QGridLayout* grid = bare_grid();
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const Items& line : lines) {
        if (line.size() == 1) {
            grid->addWidget(line.front().build(form), row, 0, 1, 2);
        } else if (!line.empty()) {
            QWidget* first = line.front().build(form);
            auto* caption = qobject_cast<QLabel*>(first);
            if (caption)
                caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(first, row, 0);
            const Items rest(line.begin() + 1, line.end());
            grid->addWidget(build_box<QHBoxLayout>(form, rest, line_spacing, Qt::AlignLeft, caption), row, 1);
        }
        ++row;
    }
    return grid->parentWidget();
}

QWidget* build_matrix(Form& form, const std::vector<Items>& rows) {
    QGridLayout* grid = bare_grid();
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            if (!rows[row][column])
                continue;
            QWidget* widget = rows[row][column].build(form);
            grid->addWidget(widget, row, column);
            if (qobject_cast<QLabel*>(widget))
                continue;
            const auto label_at = [grid](int at_row, int at_column) {
                const QLayoutItem* cell = at_column < 0 ? nullptr : grid->itemAtPosition(at_row, at_column);
                return cell ? qobject_cast<QLabel*>(cell->widget()) : nullptr;
            };
            if (const QLabel* heading = label_at(0, column))
                name_after(*widget, heading->text().simplified() + ' ' + QString::number(row));
            else
                name_after(form, *widget, label_at(row, column - 1));
        }
    }
    return grid->parentWidget();
}

} // namespace

Column::Column(Items items)
    : Element([items = std::move(items)](Form& form) {
          return build_box<QVBoxLayout>(form, items, 6, Qt::AlignTop);
      }) {}

Columns::Columns(Items items)
    : Element(
          [items = std::move(items)](Form& form) { return build_box<QHBoxLayout>(form, items, 14, {}); }) {}

Line::Line(Items items)
    : Element([items = std::move(items)](Form& form) {
          return build_box<QHBoxLayout>(form, items, line_spacing, Qt::AlignLeft);
      }) {}

Buttons::Buttons(Items items)
    : Element([items = std::move(items)](Form& form) {
          return build_box<QHBoxLayout>(form, items, 6, Qt::AlignHCenter);
      }) {}

Fields::Fields(std::vector<Items> lines)
    : Element([lines = std::move(lines)](Form& form) { return build_fields(form, lines); }) {}

Matrix::Matrix(std::vector<Items> rows)
    : Element([rows = std::move(rows)](Form& form) { return build_matrix(form, rows); }) {}

Matrix numbered_rows(Items headings, int count, const std::function<Items(int)>& row,
                     std::vector<Items> closing) {
    std::vector<Items> rows{std::move(headings)};
    for (int number = 1; number <= count; ++number)
        rows.push_back(row(number));
    rows.insert(rows.end(), closing.begin(), closing.end());
    return Matrix(std::move(rows));
}

} // namespace ksw::forms
