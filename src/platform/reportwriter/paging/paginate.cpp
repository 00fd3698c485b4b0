// Flows the blocks of a document onto pages, between their headers and footers.
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/paging/typesetter.h"

#include <deque>

namespace ksw::reportwriter {
namespace {

// Also the widest page number that `height_of` allows for in headers and footers.
constexpr int most_pages = 20'000;
constexpr double unbounded = 1e9;
constexpr std::size_t blocks_per_report_of_progress = 64;

bool shows(const Block& block, Span::Type type) {
    bool found = false;
    for_each_paragraph(block, [&](const Paragraph& paragraph) {
        for (const Span& span : paragraph.spans)
            found |= span.type == type;
    });
    return found;
}

// `index_` is the block being placed, `y_` the height reached on the last page of `result_`, and
// the front of `ahead_` the box of the present block. An object is good for one run, which moves
// the result out.
class Paginator {
public:
    // Members are set up in the order of their declaration. `body_area` measures with the
    // typesetter, so `area_` and `typesetter_` must stay declared above the two bodies.
    Paginator(const Document& document, int expected_pages)
        : document_(document), area_(document.page.text_area()), typesetter_(area_.size(), document.name),
          expected_pages_(expected_pages), result_{.name = document.name, .setup = document.page},
          first_body_(body_area(document.header.first, document.footer.first)),
          later_body_(body_area(document.header.later, document.footer.later)) {}

    Pages run(const Progress& progress) {
        // The smaller body counts, because a block may be set before it is known which page it
        // lands on.
        typesetter_.limit_height(std::min(first_body_.height(), later_body_.height()));
        start_page();
        bool break_due = false;
        for (; index_ < document_.body.size(); ++index_) {
            if (index_ % blocks_per_report_of_progress == 0)
                advance(progress, static_cast<std::int64_t>(index_), std::ssize(document_.body));
            if (std::holds_alternative<PageBreak>(document_.body[index_])) {
                // The break is only noted, and the next block starts the page. Several breaks in a
                // row thus count as one, and one at the end adds no empty page.
                break_due = true;
                held_by_previous_ = false;
                head_rows_.clear();
            } else {
                place_block(std::exchange(break_due, false));
            }
            // Keeps the front of `ahead_` in step with `index_`. After a page break there may be
            // nothing to drop.
            if (!ahead_.empty())
                ahead_.pop_front();
        }
        add_headers_and_footers();
        return std::move(result_);
    }

private:
    PageNumbers numbers() const { return {result_.count(), expected_pages_}; }
    const QRectF& body() const { return result_.count() == 1 ? first_body_ : later_body_; }
    double room() const { return body().bottom() - y_; }

    /// Puts the blocks on the page whole, and returns where they end.
    double stack(const Blocks& blocks, Page& page, double y, PageNumbers numbers) {
        for (const Block& block : blocks) {
            Box box = typesetter_.set(block, numbers);
            y += box.before + box.place(page, {area_.left(), y + box.before}, unbounded) + box.after;
        }
        return y;
    }

    // Measured with the largest numbers, so that a header that shows them keeps enough room when
    // the real ones are filled in.
    double height_of(const Blocks& blocks) {
        Page scratch;
        return stack(blocks, scratch, 0, {most_pages, most_pages});
    }

    QRectF body_area(const Blocks& header, const Blocks& footer) {
        const QRectF area = area_.adjusted(0, height_of(header), 0, -height_of(footer));
        // At least 24 points must be left for the body.
        if (area.height() < inch / 3)
            throw Error(
                QString("Layout %1: the header and footer leave no room on the page.").arg(document_.name));
        return area;
    }

    /// The block so many after the present one, set when it is first asked for.
    Box& box_ahead(std::size_t offset) {
        // Boxes set early carry the page number of that moment, which `place_block` puts right.
        while (ahead_.size() <= offset)
            ahead_.push_back(typesetter_.set(document_.body[index_ + ahead_.size()], numbers()));
        return ahead_[offset];
    }

    /// The room that this block needs for itself and for the start of what it is kept with.
    double room_needed() {
        const double own = box_ahead(0).before + box_ahead(0).least_height();
        double needed = 0;
        // Adds up the chain of kept blocks and the least part of the block that ends it. A heading
        // with 12 before, 20 high and 6 after, then a paragraph that needs 28, makes 66. A chain
        // too long for a whole page is given up, and the block's own need counts. A block held by
        // the previous one skips this, as the chain was weighed at its start.
        for (std::size_t i = 0; !held_by_previous_ && needed <= later_body_.height(); ++i) {
            const Box& box = box_ahead(i);
            const bool is_last = !box.keep || index_ + i + 1 == document_.body.size();
            needed += box.before + (is_last ? box.least_height() : box.height() + box.after);
            if (is_last && needed <= later_body_.height())
                return needed;
            if (is_last)
                break;
        }
        return own;
    }

    void place_block(bool after_break) {
        const Block& block = document_.body[index_];
        const auto* row = std::get_if<TableRow>(&block);
        // The heads between `heads_begin` and `heads_end` are repeated by `start_page` from the
        // document itself; collecting them here too would print them twice.
        const bool is_own_head =
            row && row->is_head && (index_ < document_.heads_begin || index_ >= document_.heads_end);
        // The collected heads end with their table: at a block that is no row, at other columns,
        // or at a head row that comes after ordinary rows.
        if (!head_rows_.empty() && (!row || row->columns != std::get<TableRow>(head_rows_.back()).columns ||
                                    (is_own_head && !follows_head_row_)))
            head_rows_.clear();

        // A fresh page is never left for lack of room, since the next would offer no more and
        // pages would be added without end.
        const bool overflows = !page_is_fresh_ && !after_break && room_needed() > room();
        if (overflows || (after_break && !page_is_fresh_))
            start_page();
        Box& box = box_ahead(0);
        // Must follow `start_page`, which may have changed the page number.
        if (shows(block, Span::Type::page))
            box = typesetter_.set(block, numbers());
        // A block pushed over by lack of room loses the space before it; after a page break it
        // keeps it.
        y_ += overflows ? 0 : box.before;
        // Each round places at least one line of every unfinished column, so the loop ends.
        for (;;) {
            y_ += box.place(result_.pages.back(), {area_.left(), y_}, room());
            if (box.is_placed())
                break;
            start_page();
        }
        y_ += box.after;
        page_is_fresh_ = false;
        held_by_previous_ = box.keep;
        follows_head_row_ = is_own_head;
        // Only after placing, or a page started for this row would already show it as a repeated
        // head.
        if (is_own_head)
            head_rows_.push_back(block);
    }

    void start_page() {
        if (result_.count() == most_pages)
            throw Error(QString("Layout %1: the report has too many pages.").arg(document_.name));
        result_.pages.emplace_back();
        y_ = body().top();
        page_is_fresh_ = true;

        Blocks heads;
        // `index_` is still the block that needs the page, so the heads are repeated above the
        // rows after them, but not above themselves.
        if (index_ >= document_.heads_end && index_ < document_.rows_end)
            heads.assign(document_.body.begin() + static_cast<std::ptrdiff_t>(document_.heads_begin),
                         document_.body.begin() + static_cast<std::ptrdiff_t>(document_.heads_end));
        heads.insert(heads.end(), head_rows_.begin(), head_rows_.end());
        // Heads that took up the page would leave the rows under them no way forward.
        if (Page headed; !heads.empty()) {
            const double end = stack(heads, headed, y_, numbers());
            if (end < body().center().y()) {
                result_.pages.back() = std::move(headed);
                y_ = end;
            }
        }
    }

    // Runs last, when the real number of pages is known, so headers and footers do not depend on
    // `expected_pages_`.
    void add_headers_and_footers() {
        for (int number = 1; number <= result_.count(); ++number) {
            Page& page = result_.pages[static_cast<std::size_t>(number - 1)];
            const bool is_first = number == 1;
            const PageNumbers numbers{number, result_.count()};
            // The header's text goes first, as a reader who copies the page expects.
            const std::vector<Page::Text> texts = std::exchange(page.texts, {});
            stack(is_first ? document_.header.first : document_.header.later, page, area_.top(), numbers);
            page.texts.insert(page.texts.end(), texts.begin(), texts.end());
            stack(is_first ? document_.footer.first : document_.footer.later, page,
                  (is_first ? first_body_ : later_body_).bottom(), numbers);
        }
    }

    const Document& document_;
    const QRectF area_;
    Typesetter typesetter_;
    const int expected_pages_;
    Pages result_;
    const QRectF first_body_;
    const QRectF later_body_;

    std::size_t index_ = 0;
    // Boxes already set, for the present block and those after it.
    std::deque<Box> ahead_;
    Blocks head_rows_; ///< Of the table that is being placed.
    double y_ = 0;
    // Nothing but repeated heads is on the page yet.
    bool page_is_fresh_ = true;
    bool held_by_previous_ = false;
    // The block placed last was a head row collected here, so another one belongs to the same
    // table.
    bool follows_head_row_ = false;
};

} // namespace

Pages paginate(const Document& document, const Progress& progress) {
    // The first run assumes one page. A second, with the count found, is needed only when the body
    // itself shows the total and there is more than one page.
    Pages pages = Paginator(document, 1).run(progress);
    const bool body_shows_count =
        std::any_of(document.body.begin(), document.body.end(),
                    [](const Block& block) { return shows(block, Span::Type::pages); });
    if (body_shows_count && pages.count() > 1)
        return Paginator(document, pages.count()).run(progress);
    return pages;
}

} // namespace ksw::reportwriter
