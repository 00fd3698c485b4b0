// The warnings about the current client: the statute hourglass, two blinking banners and the passenger badge.
#pragma once

#include "platform/forms/item.h"
#include "shell/app.h"

namespace ksw {

/// Thirty days or fewer are left, in a case that is still being pursued.
bool statute_is_near(const Row& client, QDate today);
/// Each is empty when the banner does not show.
QString status_banner(const Row& client);
QString case_type_banner(const Row& client);

class Indicators {
public:
    explicit Indicators(App& app) : app_(app) {}

    /// Each of these looks at the current client.
    void check_all();
    /// As `check_all`, but an hourglass that the user has clicked away stays away.
    void check_after_save();
    void check_statute();
    void check_banners();
    void check_passenger();
    void hide_all();

    forms::Item hourglass();
    forms::Item banners();
    forms::Item passenger_badge(forms::Action find_driver);

private:
    App& app_;
    bool hourglass_ = false, clicked_away_ = false, lit_ = false, badge_ = false;
    QString status_, case_type_;
    Timer blink_, badge_delay_;
};

} // namespace ksw
