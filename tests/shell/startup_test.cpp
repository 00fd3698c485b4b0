#include "data/schema/auto.h"
#include "data/schema/usesys.h"
#include "support/driver/driver.h"
#include <gtest/gtest.h>
namespace ksw::testing {
TEST(Startup, Smoke) {
    Office office;
    auto id = office.add_client("Adams", "Ann");
    office.add_user("Bo/Clerk", "BO");
    {
        Driver user(office);
        user.go_to_client(id);
        Driver bo(office, {.user = "Bo/Clerk"});
        EXPECT_TRUE(office.rows(usesys::table)[1][usesys::is_online]);
        user.menu({"File", "Exit"});
        user.answer("Really", "Yes");
        EXPECT_TRUE(user.has_ended());
    }
    EXPECT_FALSE(office.rows(usesys::table)[0][usesys::is_online]);
}
TEST(Startup, Only) {
    Office office;
}
TEST(Startup, One) {
    Office office;
    Driver d(office);
}
} // namespace ksw::testing
