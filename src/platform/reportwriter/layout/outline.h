// The flat lines of a layout, sorted into their bands and nested under their markers.
#pragma once

#include "platform/reportwriter/layout/layout.h"

namespace ksw::reportwriter {

struct Step;
using Band = std::vector<Step>;

/// A line; an `@if` or `@each` also has the lines under it, and those after its `@else`.
struct Step {
    const Line* line;
    Band body{};
    Band otherwise{};
};

struct Group {
    const Line* line;
    Band header{};
    Band footer{};
};

/// A page header or footer. `first` and `later` stand in for `every` on their pages.
struct Running {
    std::optional<Band> every{};
    std::optional<Band> first{};
    std::optional<Band> later{};
};

/// It points into the layout.
struct Outline {
    Running header{};
    Running footer{};
    Band title{};
    Band heads{};
    std::vector<Group> groups{}; ///< The outermost first.
    Band detail{};
    bool detail_together = false;
    std::optional<Band> empty{};
    Band summary{};
};

/// Throws `LayoutError` for a marker that is out of place.
Outline outline_of(const Layout& layout);

/// The argument of `@each`.
struct EachClause {
    explicit EachClause(const QString& argument);

    QString list;
    QString condition; ///< Empty for every row.
};

} // namespace ksw::reportwriter
