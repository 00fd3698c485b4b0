// Exit asks about the typing before it asks about the run: otherwise one Yes drops a whole client's change.
#include "mainscreen/parts/leaving.h"

#include "mainscreen/parts/editing.h"
#include "platform/forms/messages.h"

namespace ksw {

using namespace forms;

bool settle_before_exit(MainFrame& frame) {
    App& app = frame.app;
    if (!app.state.edit_mode)
        return true;
    enum { store, drop, stay };
    const int answer = choose(app.ui, {.text = "Save the changes to this client before you exit?",
                                       .icon = Icon::question,
                                       .title = "Status",
                                       .buttons = {"&Yes", "&No", "&Cancel"},
                                       .on_escape = stay});
    // A refused Save has told the user why, and the typing waits in edit mode as after the Save button.
    return answer == drop || (answer == store && save(frame));
}

} // namespace ksw
