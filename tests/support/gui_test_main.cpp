// The main() of the test programs that open windows.
#include "support/windows/offscreen.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = ksw::testing::offscreen_application(argc, argv);
    return RUN_ALL_TESTS();
}
