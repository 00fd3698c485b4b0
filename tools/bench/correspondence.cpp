// The letter screen: opening it, and printing and logging one letter.
#include "bench/screens.h"
#include "correspondence/letters/letter_screens.h"

namespace ksw::tools {
namespace {

using testing::Driver;
using testing::Office;

constexpr int runs = 15;

double open_letter_screen(Office& office) {
    Driver user(office);
    // Run 0 starts with no letter screen open, so there is nothing to leave; a later run first
    // closes the one that the run before it opened.
    const auto close_it = [&](int run) {
        if (run > 0)
            user.click("Exit");
    };
    return median_time(
        runs, [&] { user.open(v_print_let); }, close_it);
}

double print_letter(Office& office) {
    Driver user(office);
    user.open(v_print_let);
    // The screen stays open throughout. Answering the message belongs to the run, since it leaves
    // the screen free for the next click on Print Letter.
    return median_time(runs, [&] {
        user.click("Print Letter");
        user.click("OK");
        user.answer("sent to the printer");
    });
}

void bench_correspondence(const Offices& offices) {
    offices.compare("open_letter_screen", open_letter_screen);
    offices.compare("print_letter", print_letter);
}

const ScreenBench bench{"correspondence", bench_correspondence};

} // namespace
} // namespace ksw::tools
