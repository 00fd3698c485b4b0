// A table of one column over a list of texts.
#include "platform/forms/listing.h"

#include "platform/forms/layout.h"
#include "platform/forms/theme.h"

#include <QHeaderView>
#include <QStringListModel>
#include <QTableView>

namespace ksw::forms {
namespace {

class ListingView : public QTableView {
public:
    ListingView() {
        setFont(fixed_pitch(font()));
        setModel(&lines_);
        setShowGrid(false);
        setWordWrap(false);
        setEditTriggers(NoEditTriggers);
        setTabKeyNavigation(false);
        setHorizontalScrollMode(ScrollPerPixel);
        horizontalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 2);
    }

    void show_lines(const QStringList& lines) {
        if (lines == lines_.stringList())
            return;
        lines_.setStringList(lines);
        qsizetype longest = 0;
        for (const QString& line : lines)
            longest = std::max(longest, line.size());
        setColumnWidth(0, fontMetrics().horizontalAdvance(QString(longest + 1, 'M')));
    }

private:
    QStringListModel lines_;
};

} // namespace

Item listing(const QString& name, const QStringList& lines) {
    const auto view = std::make_shared<ListingView*>();
    return updating([view, &lines] { (*view)->show_lines(lines); },
                    custom([view](Form&) { return *view = new ListingView; }).named(name))
        .stretch();
}

} // namespace ksw::forms
