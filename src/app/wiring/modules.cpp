// What src/legacy/modules adds to the program.
#include "app/wiring.h"
#include "legacy/modules/office_modules.h"

namespace ksw {

void wire_modules(Wiring& wiring) {
    const std::map<QString, Command> office_modules{
        {"usesys", usesys_screen}, {"v_usesys", v_usesys},      {"getpass", getpass_screen},
        {"mylock", mylock},        {"rolodex", rolodex_screen}, {"old_rolodex", old_rolodex},
        {"tele", tele_screen},     {"telecrit", telecrit},      {"form_let", form_let_screen},
        {"mod_desc", mod_desc},    {"envelope", envelope},      {"bodyedit", bodyedit}};
    for (const auto& module : office_modules)
        wiring.by_name[module.first] =
            older_launcher([open = module.second](OlderScreens& older) { open(older.app); });
    wiring.by_name["printlet"] = older_launcher(printlet);
}

} // namespace ksw
