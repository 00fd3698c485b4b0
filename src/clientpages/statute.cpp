// Counting the days to the statute of limitations.
#include "clientpages/statute.h"

#include "data/due_dates.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"

namespace ksw {
namespace {

constexpr int interim_ordinary_days = 335;
constexpr int interim_government_days = 150;

// An invalid date sorts before every valid one, so an empty rejection date fails this test too.
// Without a government claim the date is ignored.
bool is_rejected(const StatuteFacts& facts) {
    // Older rows mark "no date" with a date of this age.
    return facts.government_claim && facts.rejected > QDate(1111, 1, 1);
}

} // namespace

StatuteFacts statute_facts(const Row& client, const Row& extension) {
    return {client[auto_::accdate], extension[auto2::govt], extension[auto2::dateofrej]};
}

QDate statute_of_limitations(const StatuteFacts& facts, const TortDays& days) {
    // The weekend shift comes last, after the days have been counted.
    return moved_off_weekend(interim_by_office_counts(facts, days));
}

bool store_statute(Row& client, Row& extension, const TortDays& days, bool work_comp_case) {
    // The facts are copied before the rejection date may be cleared. That does not alter the
    // result, since the date counts for government claims alone.
    const StatuteFacts facts = statute_facts(client, extension);
    const QDate statute = statute_of_limitations(facts, days);
    if (!facts.government_claim && !work_comp_case && facts.rejected.isValid())
        extension.clear(auto2::dateofrej);
    // Setting the field just when it differs keeps an unchanged row from becoming pending.
    if (client[auto_::statute] != statute)
        client.set(auto_::statute, statute);
    // True means that the copy in `extension` changed to a valid date; a change in the client's
    // row alone does not count.
    if (extension[auto2::statutex] == statute)
        return false;
    extension.set(auto2::statutex, statute);
    return statute.isValid();
}

QDate interim_by_office_counts(const StatuteFacts& facts, const TortDays& days) {
    // A rejection starts a new count from its own date, but not while the accident date is
    // missing. In the line below, an invalid accident date stays invalid.
    if (facts.accident.isValid() && is_rejected(facts))
        return facts.rejected.addDays(days.tort3);
    return facts.accident.addDays(facts.government_claim ? days.tort2 : days.tort1);
}

QDate interim_by_accident(const StatuteFacts& facts) {
    // An accident on 1 January 2023 gives 2 December 2023.
    return facts.accident.addDays(interim_ordinary_days);
}

QDate interim_by_kind_of_claim(const StatuteFacts& facts) {
    return facts.accident.addDays(facts.government_claim ? interim_government_days : interim_ordinary_days);
}

QDate interim_by_rejection(const StatuteFacts& facts, QDate shown) {
    // A government claim without a rejection keeps the date already shown; with one, 150 days are
    // counted from the rejection.
    if (!facts.government_claim || !facts.accident.isValid())
        return interim_by_accident(facts);
    return is_rejected(facts) ? facts.rejected.addDays(interim_government_days) : shown;
}

} // namespace ksw
