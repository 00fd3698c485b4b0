// An office with one client, who is the current one. Today is Wednesday, March 10, 2010.
#pragma once

#include "app/wiring.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "platform/fields/display.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class OlderCaseTest : public ::testing::Test {
protected:
    OlderCaseTest() { user.go_to_client(id); }

    void run(const QString& name) { user.open(wire_everything().by_name.at(name)); }
    QString stored(const Amount& field) { return amount_text(office.stored(id, field)); }

    const QDate accident{2010, 1, 4};
    Office office;
    const QString id = office.add_client("Adams", "Ann", {{auto_::accdate, accident}});
    Driver user{office};
};

} // namespace ksw::testing
