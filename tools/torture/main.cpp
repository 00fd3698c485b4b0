// Runs that try to break the program, and exit non-zero when they succeed.
#include "torture/commands.h"

// Holds the table of subcommands, each with its name, its usage text and the function that does
// the work, and hands it to run_command, whose result becomes the exit code.
int main(int argc, char** argv) {
    using namespace ksw::tools;
    // With KESTROWE_ENGINE_ONLY defined, the last three entries drop out, and with them the need
    // to link their functions.
    const std::vector<Command> commands{
        {"crash", "[--rounds N] [--seed N] [--ignore-sync]", torture_crash},
        {"desks", "[--desks 8] [--commits N] [--kills N] [--seed N] [--ignore-sync]", torture_desks},
        {"desk", "--folder PATH --number N --seed N --fatal-write N [--ignore-sync]", torture_desk},
#ifndef KESTROWE_ENGINE_ONLY
        {"office", "[--desks N] [--commits N] [--kills N] [--seed N]", torture_office},
        {"damage",
         "[--damages N] [--seed N] [--jobs N] [--without-read-checks] [--kinds in-place|from-elsewhere] "
         "[--trace]",
         torture_damage},
        {"monkey", "[--actions N] [--visit N] [--seed N] [--jobs N] [--run NAME] [--trace]", torture_monkey},
#endif
    };
    return run_command(argc, argv, commands);
}
