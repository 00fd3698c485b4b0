// Showing an interim statute.
#include "clientpages/statute_boxes.h"

#include "clientpages/statute.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"

namespace ksw {
namespace {

QDate interim_statute(CasePage& page, Interim rule) {
    SharedTables& tables = page.app.tables;
    const StatuteFacts facts = statute_facts(tables.auto_, tables.auto2);
    switch (rule) {
    case Interim::by_accident:
        return interim_by_accident(facts);
    case Interim::by_kind_of_claim:
        return interim_by_kind_of_claim(facts);
    case Interim::by_rejection:
        return interim_by_rejection(facts, page.shown_statute[auto_::statute]);
    case Interim::by_office_counts:
        break;
    }
    // Lost or damaged counts refuse before the rejection date is touched.
    const TortDays days = read_tort_days(page.app.folder);
    // Outside edit mode nothing may change; the next Save empties it.
    if (page.app.state.edit_mode && !facts.government_claim && facts.rejected.isValid())
        tables.auto2.clear(auto2::dateofrej);
    return interim_by_office_counts(facts, days);
}

} // namespace

forms::Box statute_box(CasePage& page) {
    return forms::date(auto_::statute).in(page.shown_statute);
}

forms::Box showing_statute(CasePage& page, forms::Box box, Interim rule) {
    // Lost or damaged day counts are told at once, and the shown statute stays; the user is not held in the
    // box, since Save refuses them as well.
    return box.on_leave([&page, rule] {
        page.app.ui.run(
            [&page, rule] { page.shown_statute.show(Date::encode(interim_statute(page, rule))); });
    });
}

} // namespace ksw
