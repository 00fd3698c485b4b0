// The sub-commands of kestrowe-bench.
#pragma once

#include "support/commands.h"

namespace ksw::tools {

int bench_tables(const Arguments& arguments);
int bench_screens(const Arguments& arguments);
int generate(const Arguments& arguments);

} // namespace ksw::tools
