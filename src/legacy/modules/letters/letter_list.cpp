// Picking a letter on the older screens.
#include "legacy/modules/letters/letter_list.h"

#include "correspondence/letters/client_lists.h"
#include "correspondence/letters/letter_actions.h"
#include "correspondence/letters/letter_data.h"
#include "data/schema/form_let.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

// Keeps one cursor on the letters, in description order, and hands out a list and buttons that all
// work on it. The list moves the cursor and notes that the user has picked, which the buttons made
// by button_after_pick wait for. Their callbacks hold `this`, so a LetterList must outlive the
// screen that they are placed on.
LetterList::LetterList(App& app) : app_(app), letter_(app.database.open(form_let::table, "descrip")) {}

Item LetterList::list(const QString& title) {
    // Moving the highlight counts as a pick just as choosing does, and nothing sets the flag back.
    const auto pick = [this] { picked_ = true; };
    return titled_list(title, Grid(letter_, {column("", form_let::letdescrip)})
                                  .lines(9)
                                  .on_move(pick)
                                  .on_choose(pick)
                                  .named("whatletter")
                                  .called(title));
}

Button LetterList::button(const QString& caption, Action action) {
    // The action is skipped when the letter cannot be read again.
    const auto on_stored_letter = [this, action = std::move(action)] {
        if (reread_letter(app_, letter_))
            action();
    };
    return forms::button(caption, on_stored_letter).enabled_when([this] { return letter_.has_row(); });
}

Button LetterList::button_after_pick(const QString& caption, Action action) {
    return button(caption, std::move(action)).enabled_when([this] { return picked_ && letter_.has_row(); });
}

bool LetterList::prepare_output() {
    return take_sender(app_, letter_, fox_alrtQ(app_, "Enter Letter Sender's Name", {}));
}

} // namespace ksw
