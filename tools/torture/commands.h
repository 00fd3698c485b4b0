// The sub-commands of kestrowe-torture.
#pragma once

#include "support/commands.h"

namespace ksw::tools {

int torture_crash(const Arguments& arguments);
int torture_desks(const Arguments& arguments);
/// One process of `torture_desks`.
int torture_desk(const Arguments& arguments);
int torture_office(const Arguments& arguments);
int torture_monkey(const Arguments& arguments);
int torture_damage(const Arguments& arguments);

} // namespace ksw::tools
