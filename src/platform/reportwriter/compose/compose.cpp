// Runs the bands of a layout over its rows.
#include "platform/reportwriter/compose/document.h"
#include "platform/reportwriter/compose/evaluator.h"
#include "platform/reportwriter/compose/faults.h"
#include "platform/reportwriter/compose/filler.h"
#include "platform/reportwriter/compose/pictures.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/expressions/operators.h"

namespace ksw::reportwriter {
namespace {

// Marks the blocks from `first` up to, but without, `last`.
void keep_with_next(Blocks& blocks, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i)
        for_each_paragraph(blocks[i], [](Paragraph& paragraph) { paragraph.format.keep = true; });
}

// The order of the members matters. `rows_` must be the first walk made on `evaluator_`, which
// takes that one for the report's own rows, and it must end before `evaluator_`, because its
// destructor removes it from there.
class Composer {
public:
    Composer(const Layout& layout, const Context& context, const Progress& progress, const Limits& limits)
        : outline_(outline_of(layout)), pace_(context.rows.database(), progress, limits.steps),
          evaluator_(context, pace_), filler_(layout.name, evaluator_, pace_, limits),
          rows_(evaluator_, context.rows.alias(), context.rows), document_{.name = layout.name,
                                                                           .page = layout.page} {}

    Document run() {
        evaluator_.set_totalled_rows(0, rows_.size());
        // This walks through the rows, so the first row is made current again before the header
        // and the title are filled.
        find_groups();
        if (rows_.size() > 0)
            rows_.go(0);
        document_.header = running(outline_.header);
        filler_.fill(outline_.title, document_.body);
        if (rows_.size() > 0)
            add_rows();
        else if (outline_.empty)
            filler_.fill(*outline_.empty, document_.body);
        else
            document_.body.emplace_back(nothing_to_report());
        add_closing_band(outline_.summary);
        // Filled after the body, so it reads the row on which the body ended and any variables as
        // the body left them.
        document_.footer = running(outline_.footer);
        return std::move(document_);
    }

private:
    static Paragraph nothing_to_report() {
        const Format format{.letters = {.italic = true}, .before = 6, .after = 6};
        return {.format = format,
                .spans = {{.text = "There is nothing to report.", .letters = format.letters}}};
    }

    // The shared band is filled once and copied to each kind of page that has no band of its own.
    // A band that is present but produces nothing still replaces it.
    RunningBlocks running(const Running& bands) {
        Blocks every;
        if (bands.every)
            filler_.fill(*bands.every, every);
        const auto own = [&](const std::optional<Band>& band) {
            Blocks blocks = band ? Blocks() : every;
            if (band)
                filler_.fill(*band, blocks);
            return blocks;
        };
        return {.first = own(bands.first), .later = own(bands.later)};
    }

    /// A group's footer must be filled while its last row is still current, so the ends are found first.
    void find_groups() {
        const std::size_t levels = outline_.groups.size();
        // One entry for each row and one for the end; `levels` means that no group starts there.
        // Grouped by two keys, the rows (N, A), (N, B), (S, B) give 0, 1, 0 and 0 for the end.
        first_new_level_.assign(rows_.size() + 1, levels);
        std::vector<Value> keys(levels);
        for (std::size_t row = 0; levels > 0 && row < rows_.size(); ++row) {
            // A deleted row keeps the entry `levels`, so it falls into the group before it and
            // cannot split one.
            if (!rows_.go(row))
                continue;
            for (std::size_t level = 0; level < levels; ++level) {
                const Value key = filler_.argument_value(*outline_.groups[level].line);
                // The new key replaces the old one even when they are equal. Levels run from the
                // outermost inwards, so the smallest that changed is kept.
                if (!same_value(std::exchange(keys[level], key), key))
                    first_new_level_[row] = std::min(first_new_level_[row], level);
            }
        }
        // The first row opens every group, and the end closes every group.
        first_new_level_.front() = first_new_level_.back() = 0;
    }

    void add_rows() {
        Blocks& body = document_.body;
        document_.heads_begin = body.size();
        filler_.fill(outline_.heads, body);
        document_.heads_end = body.size();
        // Keeps the column heads from being left at the foot of a page without a row.
        keep_with_next(body, document_.heads_begin, document_.heads_end);
        add_level(0, 0, rows_.size());
        document_.rows_end = body.size();
    }

    // Cuts the rows into the groups of this level and calls itself for the next level inside each
    // one. Below the last level, the rows themselves are printed.
    void add_level(std::size_t level, std::size_t first, std::size_t last) {
        if (level == outline_.groups.size()) {
            for (std::size_t row = first; row < last; ++row)
                add_detail(row);
            return;
        }
        const Group& group = outline_.groups[level];
        for (std::size_t start = first, end = first; start < last; start = end) {
            // Needs no check against `last`: the entry there is at most the level of the enclosing
            // group, and the entry for the end is 0. With entries 0, 1, 0, 0, level 0 yields rows
            // 0 to 1 and then row 2; level 1 splits the first of these in two.
            while (first_new_level_[++end] > level) {
            }
            const std::size_t header = document_.body.size();
            // The header reads the first row of its group, while the last row of the group before
            // is still current.
            rows_.go(start);
            add_group_band(group.header, start, end);
            keep_with_next(document_.body, header, document_.body.size());
            add_level(level + 1, start, end);
            add_group_band(group.footer, start, end, true);
        }
    }

    void add_group_band(const Band& band, std::size_t first, std::size_t last, bool closes = false) {
        // The narrower range holds for this band alone. Detail lines and the summary total the
        // whole report.
        evaluator_.set_totalled_rows(first, last);
        if (closes)
            add_closing_band(band);
        else
            filler_.fill(band, document_.body);
        evaluator_.set_totalled_rows(0, rows_.size());
    }

    /// A total must not stand at the top of a page apart from the rows that it adds up, so the last row
    /// before it stays on its page. A paragraph is not held: being kept, it would move whole.
    void add_closing_band(const Band& band) {
        Blocks& body = document_.body;
        const std::size_t start = body.size();
        filler_.fill(band, body);
        if (start > 0 && body.size() > start && std::holds_alternative<TableRow>(body[start - 1]))
            keep_with_next(body, start - 1, start);
    }

    void add_detail(std::size_t row) {
        pace_.set_position(row, rows_.size());
        if (!rows_.go(row))
            return;
        // Raised before the band is filled, so `row()` gives 1 on the first printed row. Deleted
        // rows leave no gap in the numbers.
        ++rows_.printed;
        const std::size_t start = document_.body.size();
        filler_.fill(outline_.detail, document_.body);
        // The last block is left out, or each row would be tied to the next. If the detail adds
        // blocks 4, 5 and 6, then 4 and 5 are marked.
        if (outline_.detail_together && document_.body.size() > start)
            keep_with_next(document_.body, start, document_.body.size() - 1);
    }

    const Outline outline_;
    Pace pace_;
    Evaluator evaluator_;
    Filler filler_;
    Evaluator::Walk rows_;
    Document document_;
    /// For each row, and for the end, the outermost group that starts anew there.
    std::vector<std::size_t> first_new_level_;
};

} // namespace

Document compose(const Layout& layout, const Context& context, const Progress& progress,
                 const Limits& limits) {
    // Nothing is run when there is a fault, and just the first one is reported.
    if (const auto faults = find_faults(layout, context); !faults.empty())
        throw LayoutError(layout.name, faults.front().line, faults.front().message);
    // The composer is a temporary, so its walks and its evaluator end with this statement, before
    // any picture is loaded.
    Document document = Composer(layout, context, progress, limits).run();
    // Pictures are slow to read, so they wait until the tables have been let go.
    load_pictures(document, PictureSource(layout, context.picture_folder), progress);
    return document;
}

} // namespace ksw::reportwriter
