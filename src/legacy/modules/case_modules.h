// The launchers of the older screens for notes, money, labels, maintenance, tasks and reports.
#pragma once

#include "legacy/caseentry/older_screens.h"
#include "shell/app.h"

namespace ksw {

/// The client's notebook.
void comments_screen(OlderScreens& older);

void medspecs(OlderScreens& older);
void expenses_screen(OlderScreens& older);
void offers(OlderScreens& older);
/// The disbursement sheet; its second page is `final2`.
void final_screen(OlderScreens& older);

/// The captions of the status fields, and of the user-definable fields.
void status_screen(OlderScreens& older);
void userdef(OlderScreens& older);
/// Both end the run, unless they are cancelled.
void ndex(App& app);
void expert(App& app);

void remsetup(App& app);
void ticklers(OlderScreens& older);
/// Asks which things-to-do report is wanted, and then for its criteria.
void notepop(App& app);
/// The criteria alone, for the summary.
void notecrit(App& app);
void criteria_screen(App& app);

void s_month(App& app);
/// Makes another client of the same case number the current one. It brings its own `older_launcher`.
void pasenger(App& app);

} // namespace ksw
