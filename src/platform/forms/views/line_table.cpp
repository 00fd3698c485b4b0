// The look that grids and lists share.
#include "platform/forms/views/line_table.h"

#include "platform/forms/theme.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include <numeric>

namespace ksw::forms {
namespace {

// Gives lists and grids a read-only table whose columns share the width by need. The constructor
// works out a least and a wanted width for each column; the size hints add these up, and
// resizeEvent() spreads the room between them. Each line has the same height, on which
// lines_in_view() and the minimum height rely.
int sum(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

LineTable::LineTable(const std::vector<Heading>& headings, int least_lines)
    : QTableWidget(0, static_cast<int>(headings.size())), least_lines_(least_lines) {
    QStringList captions;
    for (const Heading& heading : headings) {
        captions << heading.caption;
        const int caption_width = fontMetrics().horizontalAdvance(heading.caption) + 14;
        wanted_.push_back(std::max(width_of_characters(*this, heading.characters) + 6, caption_width));
        // Only columns of more than 10 characters can have a least width below the wanted one. One
        // of 8 has both alike, and so never gives way.
        least_.push_back(
            std::max(width_of_characters(*this, std::min(heading.characters, 10)) + 6, caption_width));
    }
    setHorizontalHeaderLabels(captions);
    setAccessibleName(captions.join(", "));
    horizontalHeader()->setVisible(!captions.join(QString()).isEmpty());
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Set low first, so that the style's own minimum cannot exceed the line height chosen next.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
}

int LineTable::lines_in_view() const {
    // The division drops a line that is partly visible: 215 pixels at 20 a line make 10. At least
    // 1, so that a page step always moves.
    return std::max(viewport()->height() / verticalHeader()->defaultSectionSize(), 1);
}

QTableWidgetItem& LineTable::set_cell(int line, int column, const QString& text) {
    // The table owns the item and deletes the one it replaces, so the returned reference holds
    // only until the cell is set again. Line breaks become blanks to keep a memo on one line.
    auto* cell = new QTableWidgetItem(text.left(255).replace('\r', ' ').replace('\n', ' '));
    // Without the user-checkable flag Qt does not flip a tick by itself.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(line, column, cell);
    return *cell;
}

void LineTable::highlight(int line) {
    if (line < 0) {
        setCurrentIndex({});
        clearSelection();
    } else if (line != currentRow() || !selectionModel()->isRowSelected(line)) {
        setCurrentCell(line, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

QSize LineTable::sizeHint() const {
    return {std::min(sum(wanted_), 780) + 2 * frameWidth(), minimumSizeHint().height()};
}

QSize LineTable::minimumSizeHint() const {
    // isHidden() rather than isVisible(), which would be false for any header until the window is
    // shown.
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    return {std::min(sum(least_), 300) + 2 * frameWidth(),
            header + least_lines_ * verticalHeader()->defaultSectionSize() + 2 * frameWidth()};
}

void LineTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // Long columns give way and gain; short ones, such as dates, keep their width.
    const int spare = viewport()->width() - sum(least_);
    // With least widths 60 and 100, wanted 60 and 200, and 210 pixels of room, 50 are spare and
    // 100 flexible: the first column stays at 60 and the second gets 150. If even the least widths
    // do not fit, the wanted ones are used and the table scrolls sideways.
    const int flexible = sum(wanted_) - sum(least_);
    for (std::size_t column = 0; column < wanted_.size(); ++column) {
        const int share = flexible > 0 ? spare * (wanted_[column] - least_[column]) / flexible : 0;
        setColumnWidth(static_cast<int>(column), spare < 0 ? wanted_[column] : least_[column] + share);
    }
    if (on_resize)
        on_resize();
}

bool LineTable::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTableWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTableWidgetItem* cell = itemAt(help->pos());
    // The tip is rich text because of its tag, so the cell's text is escaped to appear as it was
    // typed.
    if (cell && sizeHintForIndex(indexFromItem(cell)).width() > columnWidth(cell->column()))
        QToolTip::showText(help->globalPos(), "<nobr>" + cell->text().toHtmlEscaped() + "</nobr>", viewport(),
                           visualItemRect(cell));
    else
        QToolTip::hideText();
    return true;
}

} // namespace ksw::forms
