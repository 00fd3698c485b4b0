// What the monkey types, and the files that it picks.
#pragma once

#include "data/sample/dice.h"

#include <QDir>

namespace ksw::tools {

/// Now sensible, so that checks are passed and something gets stored, now meant to hurt.
QString some_text(Dice& dice);
/// Pictures, documents and rubbish, under plain and awkward names.
void make_files_to_pick(const QDir& folder);

} // namespace ksw::tools
