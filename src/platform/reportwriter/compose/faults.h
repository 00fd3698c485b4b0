// Checks a layout against what it can read, without running any of it.
#pragma once

#include "platform/reportwriter/compose/context.h"
#include "platform/reportwriter/layout/layout.h"

namespace ksw::reportwriter {

struct Fault {
    int line;
    QString expression; ///< As written; empty when the line itself is at fault.
    QString message;
};

/// Misplaced markers, bad syntax, unknown names and values of the wrong kind, in every branch.
std::vector<Fault> find_faults(const Layout& layout, const Context& context);

/// "{auto.nmae}: The table ...", as every message about an expression begins.
QString about_expression(const QString& expression, const QString& fault);

} // namespace ksw::reportwriter
