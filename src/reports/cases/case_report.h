// The parts of a criteria screen: its ranges, and the report that it runs.
#pragma once

#include "platform/forms/item.h"
#include "reports/cases/criteria.h"
#include "shell/app.h"

namespace ksw::reports {

/// The caption, From and To, as a row of a `Matrix`. Leaving From overwrites To, so one day needs one entry.
forms::Items range_row(const QString& caption, Range<QDate>& range);
forms::Items range_row(const QString& caption, Range<QString>& range);
/// Its caption and the box for one letter.
forms::Item destination_line(QString& destination);

/// Runs the layout over the cases that `select_cases` gives: on the printer for the destination "P", and for
/// any other on the screen. The current client stays current.
void run_case_report(App& app, const QString& layout, std::string_view order,
                     const CaseConditions& conditions, const QString& destination);

} // namespace ksw::reports
