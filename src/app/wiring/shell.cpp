// What src/shell adds to the program.
#include "app/wiring.h"
#include "shell/dialogs.h"

namespace ksw {

void wire_shell(Wiring& wiring) {
    wiring.by_name["v_yes_no"] = [](App& app) { v_yes_no(app, "Are You Sure?"); };
}

} // namespace ksw
