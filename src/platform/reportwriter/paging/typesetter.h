// Breaks the text of a block into lines.
#pragma once

#include "platform/reportwriter/compose/document.h"
#include "platform/reportwriter/paging/box.h"

#include <QFont>

namespace ksw::reportwriter {

struct PageNumbers {
    int page = 1;
    int pages = 1;
};

class Typesetter {
public:
    /// Lines are as wide as `area`, and no picture is taller. `layout` names the layout in messages.
    /// A block that would take more lines than a few thousand pages hold throws `Error`.
    Typesetter(QSizeF area, QString layout) : area_(area), layout_(std::move(layout)) {}

    void limit_height(double height) { area_.setHeight(height); }
    Box set(const Block& block, PageNumbers numbers);

private:
    void set_paragraph(const Paragraph& paragraph, double left, double right, std::vector<SetLine>& lines);
    void set_line_of_text(const std::vector<Span>& spans, const Format& format, double left, double right,
                          std::vector<SetLine>& lines);
    SetLine set_picture(const Paragraph& paragraph, double left, double right) const;
    QFont font(const Letters& letters);

    QSizeF area_;
    QString layout_;
    PageNumbers numbers_;
    std::vector<std::pair<Letters, QFont>> fonts_;
};

} // namespace ksw::reportwriter
