// The rounds of negotiation and the settlement. A date changed here fires no ticklers.
#include "data/schema/auto.h"
#include "data/settlement.h"
#include "money/money.h"
#include "money/step_screen.h"
#include "shell/dialogs.h"
#include "shell/gates.h"

namespace ksw {

using namespace forms;

namespace {

// Lets the user enter the rounds of demands and offers and the settlement, all of them fields of
// the current client's shared row. The list built here limits what Save and Cancel touch, and the
// settlement text is judged when its box is left.
std::vector<Field> negotiation_fields() {
    std::vector<Field> fields{auto_::settledate, auto_::settleamt};
    // Rounds count from 1 up to and including the size. With three rounds the list would hold 2 +
    // 3 * 3 = 11 fields.
    for (int round = 1; round <= auto_::offer.size(); ++round)
        fields.insert(fields.end(), {auto_::offdate[round], auto_::demand[round], auto_::offer[round]});
    return fields;
}

bool accepts_settlement(App& app) {
    // Judges the value in the row, not the text in the box, so the row must already have the entry
    // when this is called.
    const SettlementText verdict = judge_settlement_text(app.tables[auto_::settleamt]);
    if (verdict == SettlementText::has_comma)
        tell_no_comma(app);
    if (verdict == SettlementText::not_positive)
        tell_status(
            app,
            "Your input does not appear to evaluate to a valid numeric value. Please enter a valid number.");
    return verdict == SettlementText::acceptable;
}

// Returns two items, one for each heading that v_offers() passes. In round 2 the first amount is
// called "Demand(s) 2".
Items round_of_offers(int round) {
    const auto dollars = [round](const Text& field, const QString& name) {
        return Items{"$", text(field).mask("########").width(10).called(name + ' ' + QString::number(round))};
    };
    return {date(auto_::offdate[round]), Line{Line(dollars(auto_::demand[round], "Demand(s)")),
                                              Line(dollars(auto_::offer[round], "Counter Offer(s)"))}};
}

} // namespace

void tell_no_comma(App& app) {
    tell_status(
        app,
        "Your data input should not include a comma.\r\n\r\nPlease enter NUMBERS only. Decimal '.' is okay.");
}

void v_offers(App& app) {
    if (!has_stored_client(app))
        return;
    app.tables.auto_.refresh();
    // Gives no save function, so Save commits just the listed fields.
    StepScreen screen(app, {"v_offers", "Demands/Counter Offers"}, {app.tables.auto_, negotiation_fields()});
    const Box settlement =
        text(auto_::settleamt).mask("##########").width(12).called("Settlement $").on_leave([&app] {
            return accepts_settlement(app);
        });
    screen.run(Column{
        numbered_rows({"Date(s)", "Demand(s)       Counter Offer(s)"}, auto_::offer.size(), round_of_offers),
        separator(), Fields{{"Settlement Date", date(auto_::settledate)}, {"Settlement $", settlement}},
        note("Whole dollars only. Cents go on the client's tab 14.")});
}

void demands_and_offers(App& app) {
    if (money_gate(app))
        v_offers(app);
}

} // namespace ksw
