// Turns the lines of a band into blocks, with the values of the current rows.
#pragma once

#include "platform/reportwriter/compose/document.h"
#include "platform/reportwriter/compose/evaluator.h"
#include "platform/reportwriter/layout/outline.h"

namespace ksw::reportwriter {

/// Whatever fails is thrown as a `LayoutError` of its line.
class Filler {
public:
    Filler(QString layout, Evaluator& evaluator, Pace& pace, const Limits& limits)
        : layout_(std::move(layout)), evaluator_(evaluator), pace_(pace), left_(limits) {}

    void fill(const Band& band, Blocks& blocks);
    /// The value of the expression that follows a marker.
    Value argument_value(const Line& line);

private:
    template <class Work>
    auto at_line(const Line& line, const Work& work);
    void fill_step(const Step& step, Blocks& blocks);
    void fill_each(const Step& step, const EachClause& each, Blocks& blocks);
    /// These return whether it is to be printed.
    bool fill_paragraph(Paragraph& paragraph);
    bool fill_row(TableRow& row);

    QString layout_;
    Evaluator& evaluator_;
    Pace& pace_;
    Limits left_;
};

} // namespace ksw::reportwriter
