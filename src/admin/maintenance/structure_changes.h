// What a change of structure would cost, and how two structures differ.
#pragma once

#include "platform/tables/structure.h"

#include <QStringList>

#include <array>

namespace ksw {

using FieldSpecs = std::vector<tables::FieldSpec>;

/// A line for each field whose data would be dropped, cut or converted.
QStringList losses(const FieldSpecs& before, const FieldSpecs& after);

struct Findings {
    QStringList lines; ///< One for each field of the first table.
    int count = 0;     ///< Of those that are errors or warnings.
};

enum class CompareBy { position, name };

/// The names; the types and sizes; and the lengths of the names. By position, decimals are not compared.
std::array<Findings, 3> compare_structures(const FieldSpecs& first, const FieldSpecs& second, CompareBy mode);

} // namespace ksw
