// What src/legacy/modules adds to the program.
#include "app/wiring.h"
#include "calendar/calendar.h"
#include "legacy/modules/case_modules.h"
#include "legacy/modules/office_modules.h"

namespace ksw {

// Registers the older modules for --run from two tables. Functions in the first take the App and
// those in the second take the OlderScreens; older_launcher wraps both kinds, so that by_name
// holds plain Commands. wire_everything calls this function last, so a name set here replaces the
// same name set by another folder.
void wire_modules(Wiring& wiring) {
    const std::map<QString, Command> without_client{{"usesys", usesys_screen},
                                                    {"v_usesys", v_usesys},
                                                    {"getpass", getpass_screen},
                                                    {"mylock", mylock},
                                                    {"rolodex", rolodex_screen},
                                                    {"old_rolodex", old_rolodex},
                                                    {"tele", tele_screen},
                                                    {"telecrit", telecrit},
                                                    {"form_let", form_let_screen},
                                                    {"mod_desc", mod_desc},
                                                    {"envelope", envelope},
                                                    {"bodyedit", bodyedit},
                                                    {"ndex", ndex},
                                                    {"expert", expert},
                                                    {"remsetup", remsetup},
                                                    {"notepop", notepop},
                                                    {"notecrit", notecrit},
                                                    {"criteria", criteria_screen},
                                                    {"statute", v_statutecriteria},
                                                    {"s_month", s_month}};
    // The init-capture copies the Command into the lambda. The launcher runs long after this
    // function has returned and without_client is gone, so a reference to the table's entry would
    // dangle.
    for (const auto& module : without_client)
        wiring.by_name[module.first] =
            older_launcher([open = module.second](OlderScreens& older) { open(older.app); });

    // These functions already have the parameter that older_launcher passes, so they need no
    // lambda around them.
    const std::map<QString, void (*)(OlderScreens&)> on_the_client{
        {"printlet", printlet},    {"comments", comments_screen},
        {"medspecs", medspecs},    {"expenses", expenses_screen},
        {"offers", offers},        {"final", final_screen},
        {"status", status_screen}, {"userdef", userdef},
        {"ticklers", ticklers}};
    for (const auto& [name, launcher] : on_the_client)
        wiring.by_name[name] = older_launcher(launcher);
    // Stored without older_launcher: pasenger itself is called with the App.
    wiring.by_name["pasenger"] = pasenger;
}

} // namespace ksw
