// What the structure compare and the data pre-check share: two table files, named by the user and only read.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

struct TwoTables {
    QString first, second;

    forms::Item boxes(Desk& desk);
};

/// Nothing when the file is missing or is no table.
std::optional<tables::Structure> structure_of(const QString& file);
/// A window of result lines over its count.
forms::Element result_window(int number, const QString& caption, QString& lines, forms::Caption count);

} // namespace ksw
