// A report with its values filled in, not yet broken into pages. It no longer needs the tables.
#pragma once

#include "platform/reportwriter/compose/context.h"
#include "platform/reportwriter/layout/layout.h"

namespace ksw::reportwriter {

struct PageBreak {};
/// Its spans are text or page numbers.
using Block = std::variant<Paragraph, TableRow, PageBreak>;
using Blocks = std::vector<Block>;

struct RunningBlocks {
    Blocks first{};
    Blocks later{};
};

struct Document {
    QString name{};
    PageSetup page{};
    RunningBlocks header{};
    RunningBlocks footer{};
    Blocks body{};
    /// The blocks of `body` from `heads_begin` up to `heads_end` top each further page until `rows_end`.
    std::size_t heads_begin = 0;
    std::size_t heads_end = 0;
    std::size_t rows_end = 0;
};

/// An imported layout must not be able to use up the machine.
struct Limits {
    std::int64_t steps = 20'000'000; ///< Rows visited and lines considered.
    std::size_t paragraphs = 2'000'000;
    qsizetype characters = 30'000'000;
};

/// Runs the layout: each expression once, in reading order. Throws `LayoutError` and `Cancelled`.
Document compose(const Layout& layout, const Context& context, const Progress& progress = {},
                 const Limits& limits = {});

} // namespace ksw::reportwriter
