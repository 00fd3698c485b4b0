// The older screen that renames letters.
#include "data/schema/form_let.h"
#include "legacy/modules/letters/letter_list.h"
#include "legacy/modules/office_modules.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

// Renames letters in place: the list and the text box work on the same LetterList cursor, so the
// box shows the description of the highlighted letter. Changes are stored under the at_once
// policy, which leaves Done with nothing to do but close. The list object is declared before the
// screen and therefore outlives it.
void mod_desc(App& app) {
    const InModule busy(app, {});
    LetterList letters(app);
    Screen screen(app.ui, {.name = "mod_desc", .frame = Frame::none},
                  {rows_of(letters.letter()), at_once(app.ui)});
    screen.run(Column{heading("Modify Form Letter Descriptions"),
                      label("Changes Made Here Simply Effect The Letter Description\nAnd Not The Letter "
                            "Itself.  Use With Caution.")
                          .color(colors::alert),
                      letters.list("Select Here First"), subheading("Then Modify Here"),
                      text(form_let::letdescrip).width(40).called("Then Modify Here"), separator(),
                      Buttons{button("&Done", screen.closer())}});
}

} // namespace ksw
