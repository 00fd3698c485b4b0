// The one place that knows every folder: each hands in its commands and screens, in a file under wiring/.
#pragma once

#include "shell/screens.h"

#include <map>

namespace ksw {

struct Wiring {
    Screens screens;
    /// What `kestrowe --run NAME` opens: the screens and tools that nothing else leads to.
    std::map<QString, Command> by_name;
};

Wiring wire_everything();

void wire_shell(Wiring& wiring);
void wire_calendar(Wiring& wiring);
void wire_correspondence(Wiring& wiring);
void wire_money(Wiring& wiring);
void wire_reports(Wiring& wiring);
void wire_admin(Wiring& wiring);
void wire_parties(Wiring& wiring);
void wire_mainscreen(Wiring& wiring);
void wire_commands(Wiring& wiring);
void wire_caseentry(Wiring& wiring);
void wire_modules(Wiring& wiring);

} // namespace ksw
