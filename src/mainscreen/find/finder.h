// What each method of Find Client does with its entries: it searches, tells the user, and moves `auto`.
#pragma once

#include "mainscreen/find/witness_search.h"
#include "shell/app.h"

namespace ksw::finder {

void by_name(App& app, const QString& last, const QString& first, const QString& middle);
/// `what` names the field in the message that nothing was found.
void by_value(App& app, const Text& field, const QString& value, const QString& what);
void by_accident_date(App& app, QDate day);
void by_witness(App& app, const WitnessEntries& entries);
/// `field` is the claim number, the car's license or the name.
void by_defendant(App& app, const Text& field, const QString& beginning);

} // namespace ksw::finder
