// Which warnings apply, and how they look.
#include "mainscreen/parts/indicators.h"

#include "data/client.h"
#include "data/schema/auto.h"
#include "mainscreen/view/look.h"
#include "platform/forms/kit.h"

#include <QScopedValueRollback>

namespace ksw {

using namespace forms;

namespace {

// Works out from the current auto_ row which warnings apply and builds the items that show them.
// The checks only set flags, texts and timers; the items read these through their visible_when
// conditions, so a check never touches an item. The banners blink on a repeating timer, and the
// passenger badge appears after a single delay.
constexpr Milliseconds blink_time{750};
constexpr int warning_days = 30;

} // namespace

bool statute_is_near(const Row& client, QDate today) {
    const QDate statute = client[auto_::statute];
    // daysTo is negative for a past date, so an expired statute warns too: 30 days ahead or 10
    // days ago passes, 31 days ahead does not.
    return statute.isValid() && today.daysTo(statute) <= warning_days && counts_for_statute_warning(client);
}

QString status_banner(const Row& client) {
    const QString status = client[auto_::status];
    // A status shorter than five characters gives no banner, nor does a case that is open or in
    // suit.
    return status.size() < 5 || is_open_or_in_suit(client) ? QString() : status;
}

QString case_type_banner(const Row& client) {
    QString type = client[auto_::case_type];
    if (is_ordinary_road_case(client))
        return {};
    // Two long types are cut to one word by their beginnings; others show in full, and an empty
    // type shows nothing.
    if (type.startsWith("Product Liability"))
        return "Product";
    if (type.startsWith("Wrongful Death"))
        return "Death";
    return type;
}

void Indicators::check_all() {
    check_statute();
    check_banners();
    check_passenger();
}

void Indicators::check_after_save() {
    // check_statute clears clicked_away_, and this guard puts the old value back on return.
    const QScopedValueRollback as_it_was(clicked_away_);
    check_all();
}

void Indicators::check_statute() {
    clicked_away_ = false;
    hourglass_ = statute_is_near(app_.tables.auto_, app_.clock.today());
}

void Indicators::check_banners() {
    status_ = status_banner(app_.tables.auto_);
    case_type_ = case_type_banner(app_.tables.auto_);
    // The banners start lit and toggle every 750 ms. The old timer stops first, and a new one
    // starts only if there is text to show.
    lit_ = true;
    blink_.stop();
    if (!status_.isEmpty() || !case_type_.isEmpty())
        blink_ = app_.ui.every(blink_time, [this] { lit_ = !lit_; });
}

void Indicators::check_passenger() {
    // Stopping the delay keeps a badge meant for the previous client from appearing on the next.
    badge_delay_.stop();
    if (is_passenger_client(app_.tables.auto_))
        badge_delay_ = app_.ui.after(blink_time, [this] { badge_ = true; });
    else
        badge_ = false;
}

void Indicators::hide_all() {
    // The banner texts stay, hidden by lit_ alone, so the blink timer has to stop or it would
    // light them again.
    hourglass_ = lit_ = badge_ = false;
    blink_.stop();
    badge_delay_.stop();
}

Item Indicators::hourglass() {
    return picture(":/pictures/hourglass.svg", {22, 22})
        .on_click([this] { clicked_away_ = true; })
        .named("Image12")
        .tip("Warning! This client's Statute runs out in less than 30 days or has already expired.  Check "
             "Current Status!  Click Picture.")
        .visible_when([this] { return hourglass_ && !clicked_away_; });
}

Item Indicators::banners() {
    // The items keep a reference to the text and read it later. Pass only members that outlive
    // them, never a temporary.
    const auto banner = [this](const QString& text, QColor color, const char* name) {
        return badge(label([&text] { return text; }), color).named(name).visible_when([this, &text] {
            return lit_ && !text.isEmpty();
        });
    };
    return Line{banner(case_type_, colors::accent, "case_type_banner"),
                banner(status_, colors::alert, "status_banner")};
}

Item Indicators::passenger_badge(Action find_driver) {
    // The gaps make the caption break into its three lines.
    return Line{gap(9),
                badge(label("Passenger ------------ Find Driver").wrapped().on_click(std::move(find_driver)),
                      QColor(0xB4, 0x62, 0x0A))
                    .named("passenger_badge")
                    .stretch(),
                gap(9)}
        .visible_when([this] { return badge_; });
}

} // namespace ksw
