// Benchmarks, each a ratio against a reference measured in the same run.
#include "bench/commands.h"

int main(int argc, char** argv) {
    using namespace ksw::tools;
    const std::vector<Command> commands{
        {"tables", "[--rows N]", bench_tables},
#ifndef KESTROWE_ENGINE_ONLY
        {"generate", "DIR N", generate},
        {"screens", "[--clients N] [GROUP...]", bench_screens},
#endif
    };
    return run_command(argc, argv, commands);
}
