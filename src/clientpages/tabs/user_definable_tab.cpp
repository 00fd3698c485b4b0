// Tab 13: the office's own rows.
#include "clientpages/tabs/client_tabs.h"
#include "clientpages/tabs/status_rows.h"
#include "data/schema/auto2.h"
#include "data/schema/settings.h"

namespace ksw {

using namespace forms;

// Builds the rows that an office defines for itself, each a caption, a date and a text under one
// shared number. That number starts at 1 and goes unchanged into stat_lbl, status and stat_text,
// so the three must keep the same numbering. The tab function deals the rows out to two lists, and
// status_sheets turns these into sub-tabs with a printer icon each.
Box status_caption(int number) {
    return text(settings::stat_lbl[number])
        .width(24)
        .read_only()
        .no_tab()
        .called(QString("Caption %1").arg(number));
}

Items status_row(CasePage& page, const Item& caption, int number) {
    return {caption, privileged(page, date(auto2::status[number])).called(QString("Date %1").arg(number)),
            privileged(page, text(auto2::stat_text[number])).called(QString("Text %1").arg(number))};
}

Tabs status_sheets(CasePage& page, int& position, const std::array<FieldLines, 2>& sheets, AfterPrint after) {
    const auto sheet = [&](const FieldLines& rows) {
        return Line{Matrix(rows), spacer(),
                    Column{printer_icon(page, "Print These Fields", "v_status", after)}};
    };
    return Tabs(position, {{"Page1", sheet(sheets[0])}, {"Page2", sheet(sheets[1])}}).margin(4);
}

Page user_definable_tab(CasePage& page) {
    // The empty first item stands over the caption column, so that the headings line up with the
    // boxes.
    const Items headings{{}, label("Date").bold(), label("Text").bold()};
    std::array<FieldLines, 2> sheets{FieldLines{headings}, FieldLines{headings}};
    for (int number = 1; number <= auto2::stat_text.size(); ++number) {
        // The captions of rows 1 and 2 are behind the password too; from row 3 on, only date and
        // text are.
        const Box caption = number <= 2 ? privileged(page, status_caption(number)) : status_caption(number);
        // Row 10 still goes to Page1 and row 11 opens Page2, which also takes whatever rows
        // follow.
        sheets.at(number <= 10 ? 0 : 1).push_back(status_row(page, caption, number));
    }
    const Column introduction{
        heading("---  User Definable Fields and Data  ---").wrapped().centered(),
        note("On this page each law office can keep track of unique items that we did not include elsewhere. "
             "Your office supervisor can modify the labels in front of these fields to track your desired "
             "unique data."),
        spacer()};
    return Columns{Column(introduction).stretch(1),
                   status_sheets(page, page.tabs.user_definable, sheets, AfterPrint::notice).stretch(3)};
}

} // namespace ksw
