// The kit's own windows.
#include "gallery/scenes.h"
#include "platform/forms/messages.h"

namespace ksw::gallery {
namespace {

// Shows two messages of the forms library with no program behind them, only a plain User on a
// ManualClock. Each is raised inside user.act, shot while it is up, and answered before the next
// is raised.
void show_messages(Gallery& gallery) {
    ManualClock clock(QDateTime::currentDateTime());
    testing::User user(clock);
    user.act([&] {
        // The result is dropped, as the picture needs only the message that this refusal brings
        // up.
        std::ignore = forms::done(user.ui(), {tables::Refusal::changed_by_another, "auto", "phone"});
    });
    gallery.shoot(user);
    user.answer("Another user");
    user.act([&] { forms::notice_and_wait(user.ui(), "Sorry, could not lock record -- try again later."); });
    gallery.shoot(user);
    user.answer("Sorry");
}

const Scene scene{"forms", show_messages};

} // namespace
} // namespace ksw::gallery
