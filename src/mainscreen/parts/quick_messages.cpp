// The poll and the window of quick messages.
#include "mainscreen/parts/quick_messages.h"

#include "data/marker_files.h"
#include "data/schema/usesys.h"
#include "platform/forms/kit.h"
#include "shell/gates.h"

#include <QScopedValueRollback>

namespace ksw {

using namespace forms;

namespace {

// Watches for the user's flag file and shows the message that waits in the user's row. A find
// stops the timer, runs the window, empties the slot and removes the flag, and then polling starts
// again.
QStringList user_names(App& app) {
    QStringList names;
    for (const Row& user : app.tables.open(usesys::table))
        names.push_back(user[usesys::usersname]);
    return names;
}

} // namespace

void v_quick_msg(App& app) {
    tables::Cursor user = logged_in_user(app);
    QString from = user[usesys::msg_from];
    QString to = user[usesys::usersname];
    QString message = user[usesys::message];
    Screen screen(app.ui, {"v_quick_msg", "Quick Message System"});
    screen.run(Column{Fields{{"From :", text(from, usesys::msg_from.width).display_only()},
                             {"To :", drop_down({to, usesys::usersname.width}, user_names(app))},
                             {"Message", memo(message).lines(6).stretch()}},
                      Buttons{button("Send Msg Now", {}).enabled_when([] { return false; }),
                              button("Exit", screen.closer()).on_escape()}});

    // A slot that cannot be emptied does no harm: without its flag file it is not shown again.
    if (user.lock_row()) {
        user.clear(usesys::message);
        user.clear(usesys::msg_from);
        (void)user.commit();
    }
    // The flag goes last, since its presence alone makes the poll open the window.
    set_marker(app.folder, app.state.qm_filename, false);
}

void MessagePoll::resume() {
    // While a message is open, a call from elsewhere must not restart the timer, or a second
    // window could open over the first.
    if (!reading_ && !timer_.running())
        timer_ = app_.ui.every(std::chrono::seconds(5), [this] { look(); });
}

void MessagePoll::look() {
    // On a locked terminal the flag stays, and a later look finds it.
    if (app_.state.terminal_locked || !has_marker(app_.folder, app_.state.qm_filename))
        return;
    timer_.stop();
    {
        const QScopedValueRollback reading(reading_, true);
        v_quick_msg(app_);
    }
    // Skipped when the window function throws. The guard has reset reading_ by then, so a later
    // resume can start the timer.
    resume();
}

} // namespace ksw
