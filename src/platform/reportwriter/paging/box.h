// A block that has been set in lines, and can be put on pages a part at a time.
#pragma once

#include "platform/reportwriter/paging/pages.h"

namespace ksw::reportwriter {

/// One line of text, or one picture. Its marks count from the left margin and from its own top.
struct SetLine {
    double height = 0;
    double baseline = 0; ///< 0 for a picture.
    std::vector<Page::Text> texts{};
    std::vector<Page::Rule> underlines{};
    std::optional<Page::Picture> picture{};

    /// Adds so much space at its top.
    void lower(double space);
};

/// A cell, or the whole of a paragraph.
struct BoxColumn {
    double left = 0;
    double right = 0;
    Frame frame{};
    std::vector<SetLine> lines{};
    std::size_t placed = 0; ///< Lines that are on a page already.
};

struct Box {
    std::vector<BoxColumn> columns{};
    double before = 0;
    double after = 0;
    double padding = 0; ///< Above and below the lines, inside the frames.
    bool keep = false;

    /// Without the space before and after.
    double height() const { return height_of(std::numeric_limits<std::size_t>::max()); }
    /// The least that may stand alone at the foot of a page: all of a short block, two lines of a long one.
    double least_height() const;
    bool is_placed() const;
    /// Puts as many of the remaining lines on the page as fit into `room`, but at least one, and returns the
    /// height that they took.
    double place(Page& page, QPointF corner, double room);

private:
    double height_of(std::size_t lines) const;
};

} // namespace ksw::reportwriter
