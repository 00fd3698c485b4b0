// The statute rule, and the interim dates.
#include "clientpages/statute.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "support/windows/print_qt.h"

#include <gtest/gtest.h>

namespace ksw {
namespace {

// Tests the rule for the statute date by itself, then the step that writes it into a client's two
// records. An ordinary claim counts 700 days from the accident: 03/16/2019 gives Saturday
// 02/13/2021, which moves to Monday 02/15/2021. A rejection counts only in a government claim,
// 01/01/1111 is taken as no rejection, and without an accident there is no date.
TEST(Statute, IsCountedFromTheAccidentOrTheRejectionAndMovedOffAWeekend) {
    const struct {
        const char* what;
        StatuteFacts facts;
        TortDays days;
        QDate statute;
    } cases[] = {
        {"a Friday", {{2019, 3, 15}}, {}, {2021, 2, 12}},
        {"a Saturday", {{2019, 3, 16}}, {}, {2021, 2, 15}},
        {"a Sunday", {{2019, 3, 17}}, {}, {2021, 2, 15}},
        {"a government claim", {{2021, 3, 1}, true}, {}, {2021, 5, 10}},
        {"a rejected one", {{2021, 3, 1}, true, {2021, 6, 2}}, {}, {2021, 11, 1}},
        {"a rejection of an ordinary claim", {{2019, 3, 15}, false, {2021, 6, 2}}, {}, {2021, 2, 12}},
        {"the older mark for no date", {{2021, 3, 1}, true, {1111, 1, 1}}, {}, {2021, 5, 10}},
        {"no days", {{2019, 3, 16}}, {.tort1 = 0}, {2019, 3, 18}},
        {"no accident", {{}, true, {2021, 6, 2}}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statute_of_limitations(c.facts, c.days), c.statute) << c.what;
}

TEST(Statute, StoringItReportsAChangeOnceAndSparesOnlyAWorkCompDemandLetter) {
    Record client(tables::Structure({auto_::accdate.spec(), auto_::statute.spec()}));
    Record extension(
        tables::Structure({auto2::govt.spec(), auto2::dateofrej.spec(), auto2::statutex.spec()}));
    client.set(auto_::accdate, {2019, 3, 16});
    extension.set(auto2::dateofrej, {2020, 1, 6});

    EXPECT_TRUE(store_statute(client, extension, {}, true));
    EXPECT_EQ(extension[auto2::dateofrej], QDate(2020, 1, 6));
    // The wrong date is put right although the call reports no change, so the result does not tell
    // whether this field was altered. With false as the last argument the rejection date of an
    // ordinary claim is emptied; with true it was kept.
    client.set(auto_::statute, {2030, 1, 1});
    EXPECT_FALSE(store_statute(client, extension, {}, false));
    EXPECT_EQ(client[auto_::statute], QDate(2021, 2, 15));
    EXPECT_EQ(extension[auto2::dateofrej], QDate());

    client.clear(auto_::accdate);
    EXPECT_FALSE(store_statute(client, extension, {}, true));
    EXPECT_EQ(client[auto_::statute], QDate());
}

} // namespace
} // namespace ksw
