// The window of the screens that show the whole catalogue beside a notice.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

struct CataloguePage {
    QString heading;
    std::vector<forms::GridColumn> columns;
    QStringList notice{}; ///< Its paragraphs.
    forms::Item above_notice{};
};

class CatalogueWindow {
public:
    CatalogueWindow(App& app, const forms::Window& window);

    tables::Cursor& catalogue() { return catalogue_; }
    void run(const CataloguePage& page);

private:
    tables::Cursor catalogue_;
    forms::Screen screen_;
};

/// "Description" and "Sort Order".
std::vector<forms::GridColumn> shown_letter_columns();
std::vector<forms::GridColumn> edited_letter_columns();

} // namespace ksw
