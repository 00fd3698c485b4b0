// The look that grids and lists share: whole lines, a plain header, columns that share the width.
#pragma once

#include <QTableWidget>

namespace ksw::forms {

class LineTable : public QTableWidget {
public:
    struct Heading {
        QString caption;
        int characters;
    };

    /// Without any caption there is no header.
    LineTable(const std::vector<Heading>& headings, int least_lines);

    /// How many whole lines there is room for.
    int lines_in_view() const;
    QTableWidgetItem& set_cell(int line, int column, const QString& text);
    /// -1 for none.
    void highlight(int line);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    std::function<void()> on_resize;

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// A cell that is too narrow for its text shows it whole in a tip.
    bool viewportEvent(QEvent* event) override;

private:
    std::vector<int> wanted_, least_;
    int least_lines_;
};

} // namespace ksw::forms
