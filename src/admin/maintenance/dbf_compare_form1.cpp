// Comparing the fields of two tables, before anybody has logged in.
#include "admin/admin.h"
#include "admin/maintenance/structure_changes.h"
#include "admin/maintenance/two_tables.h"

namespace ksw {

using namespace forms;

namespace {

// Lets the user pick two table files and shows, in three windows, how the fields of the first
// compare with those of the second. The button reads both structures, hands them to
// compare_structures() and copies the findings into arrays that the windows read. Nothing is
// written to either table.
void explain_modes(Desk& desk) {
    tell(desk.ui,
         "If you wish your comparison to only consider table structure by 'literal' field name descriptions "
         "only, then check this box.",
         Icon::information, "Info");
    tell(desk.ui,
         "If unchecked, the comparison will consider not only the field name descriptions but ALSO each "
         "field's location in the table.\n\nThis type of check is best used when the tables are suspected to "
         "be (or should be) nearly identical.",
         Icon::information, "Info");
}

} // namespace

void dbf_compare_form1(Desk& desk) {
    TwoTables files;
    bool by_name = false;
    // Declared ahead of the screen, because the windows refer to these arrays for as long as it
    // runs.
    std::array<QString, 3> lines, counts;
    const auto compare = [&] {
        tell(desk.ui, "Necessary Pause...");
        // Either file failing to read ends the comparison here, before the arrays are touched, so
        // the windows keep the result of the comparison before.
        const auto first = structure_of(files.first);
        if (!first)
            return tell(desk.ui, "New Data Structure File can not be Read as a valid Table file");
        const auto second = structure_of(files.second);
        if (!second)
            return tell(desk.ui, "Original Data Structure File can not be Read as a valid Table file");
        // The check box is read at the moment of comparing, so changing it has no effect until the
        // button is pressed again.
        const auto findings = compare_structures(first->fields(), second->fields(),
                                                 by_name ? CompareBy::name : CompareBy::position);
        // There are three findings and three places in each array, in the same order as the
        // windows below.
        for (std::size_t window = 0; window < findings.size(); ++window) {
            lines[window] = findings[window].lines.join('\n');
            counts[window] = QString::number(findings[window].count);
        }
    };
    // Windows are numbered from 1 and the arrays from 0, so window 3 shows lines[2]. The number is
    // captured by value since the count is fetched after this call has returned, while counts is
    // captured by reference to show later results.
    const auto window = [&](int number, const QString& caption, int characters) {
        return result_window(number, caption, lines[number - 1],
                             [&counts, number] { return counts[number - 1]; })
            .stretch(characters);
    };

    Screen screen(desk.ui, {"dbf_compare_form1", "DBF Compare", {1320, 480}});
    screen.run(Column{
        heading("DBF Compare"), files.boxes(desk),
        Line{check_box("Disregard Table Field Order Sequence", by_name),
             button("?", [&desk] { explain_modes(desk); }).compact(), gap(), button("Compare Now", compare)},
        Columns{window(1, "Field Name Comparison", 57), window(2, "Field Type and Size Comparison", 63),
                window(3, "Check for Field Names > 10 chars.", 43)}
            .stretch(),
        Buttons{button("Exit", screen.closer())}});
}

} // namespace ksw
