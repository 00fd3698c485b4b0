// Layouts that the program writes itself.
#pragma once

#include "platform/reportwriter/layout/layout.h"
#include "platform/tables/structure.h"

#include <set>

namespace ksw::reportwriter {

/// Every field of the rows with its name, one below the other, but for those in `hidden_fields`.
Layout quick_report(const QString& name, const QString& alias, const tables::Structure& structure,
                    const std::set<std::string>& hidden_fields);
/// The lines as they are, in a fixed-width font that is small enough for the longest.
Layout plain_lines(const QStringList& lines);

struct CaptionedPicture {
    QString file;
    QString caption{}; ///< When given, it stands over the picture, and the two have a page to themselves.
};
/// A table of one column, with a row for each picture.
Layout picture_column(const std::vector<CaptionedPicture>& pictures);

} // namespace ksw::reportwriter
