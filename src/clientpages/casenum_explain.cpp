// Fixed texts, each beside the part of an example number that it explains.
#include "clientpages/casenum_explain.h"

#include "platform/forms/kit.h"

namespace ksw {
namespace {

using namespace forms;

// The same large accent style serves whole numbers and their parts, so that the reader can match
// "08" in the explanation with the "08" in "08-0145".
Label number(const char* text) {
    return label(text).bold().size(18).color(colors::accent);
}

Item paragraph(const char* text) {
    // The texts are longer than the window is wide, so they have to wrap.
    return label(text).wrapped().stretch();
}

Item explained(const char* part, const Item& text) {
    // The fixed width of 76 makes the explanations start at the same place, whether the part
    // beside them is "08" or the longer "0145".
    return Line{sized(number(part), 76), Column{text}.stretch()};
}

} // namespace

void v_casenum_explain(Ui& ui) {
    // The parts and the texts repeat the number at the top: "08" stands for 2008 and "0145" for
    // the 145th client. Another example number has to be changed in all of these, and in the
    // second example too.
    const Column first_example{
        number("08-0145"), separator(),
        explained("08", paragraph("Last two digits of the year client case was entered  (i.e. 2008)")),
        explained("0145",
                  Column{paragraph("These four numbers represent the number of clients taken in during the "
                                   "current year (so far).  In this case it says that this person is the "
                                   "145th client entered into the system during the year 2008."),
                         paragraph("This number is incremented by one for each new client added (except for "
                                   "passengers -see below)")})};
    // The passengers' numbers repeat the primary client's and add one letter each, in the order
    // that the paragraph below gives.
    const Column second_example{
        Line{Column{label("Primary Client's Case Number").color(colors::muted), number("08-0145")}, spacer(),
             number("08-0145A"), gap(), number("08-0145B"), gap(), number("08-0145C")},
        separator(),
        paragraph("Passengers are handled in this manner.  We add an \"A\" for the first passenger, a \"B\" "
                  "for the second passenger,  a \"C\" for the third passenger etc.")};

    // Declared before the content is laid out, because the OK button takes its closing action from
    // this screen.
    Screen screen(ui,
                  {.name = "v_casenum_explain", .title = "Case Number - Explanation", .size = {580, 450}});
    // The seven places of "xx-xxxx" include the hyphen, so "08-0145" is the shared part and a
    // passenger's letter comes eighth.
    screen.run(Column{
        paragraph("If you allow our system to automatically create and manage your Case Numbers, you will "
                  "have several advantages in doing so.  This Pop-Up is here to help you understand our "
                  "methodology."),
        heading("Example Case Numbers:"), panel(first_example), panel(second_example),
        paragraph("The primary account (i.e. the driver) should be entered before any of the passengers so "
                  "that common data can be shared."),
        paragraph("Keeping the first 7 digits (xx-xxxx) the same helps you to understand which other clients "
                  "were involved in the same incident."),
        Buttons{button("OK", screen.closer()).on_enter().on_escape()}});
}

} // namespace ksw
