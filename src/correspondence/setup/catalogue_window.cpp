// The catalogue beside its notice.
#include "correspondence/setup/catalogue_window.h"

#include "correspondence/letters/catalogue.h"
#include "data/schema/form_let.h"

namespace ksw {

using namespace forms;

namespace {

// Shows the letter catalogue as a grid, with a notice panel beside it when the page has notice
// paragraphs. The window opens the catalogue on construction and owns the cursor, so a caller can
// take catalogue() before run and use it in the buttons it puts above the notice. A page without
// paragraphs gets no side panel, and then above_notice is not shown either.
Item side(const CataloguePage& page) {
    if (page.notice.isEmpty())
        return {};
    Items notice{label("Important! Please Read!!!").bold().color(colors::alert)};
    for (const QString& paragraph : page.notice)
        notice.push_back(label(paragraph).wrapped());
    return sized(Column{page.above_notice, panel(Column(notice), colors::notice)}, 400).stretch();
}

} // namespace

CatalogueWindow::CatalogueWindow(App& app, const Window& window)
    : catalogue_(open_catalogue(app.database)), screen_(app.ui, window) {}

void CatalogueWindow::run(const CataloguePage& page) {
    screen_.run(Column{heading(page.heading),
                       Columns{Grid(catalogue_, page.columns).lines(15).stretch(), side(page)}.stretch(),
                       Buttons{button("E&xit", screen_.closer())}});
}

std::vector<GridColumn> shown_letter_columns() {
    return {column("Description", form_let::letdescrip), column("Sort Order", form_let::sort_order)};
}

std::vector<GridColumn> edited_letter_columns() {
    return {edited_column("Description", form_let::letdescrip),
            edited_column("Sort Order", form_let::sort_order, "9999")};
}

} // namespace ksw
