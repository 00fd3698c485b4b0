// Sorting lines into bands.
#include "platform/reportwriter/layout/outline.h"

#include "platform/reportwriter/error.h"

namespace ksw::reportwriter {
namespace {

using Type = Marker::Type;

// Turns the flat lines of a layout into bands of nested steps in one forward pass. Lines ahead of
// the first band marker go to the detail band; after that `band_for` picks a band for each marker
// and `read_steps` fills it, calling itself for what stands under an @if or @each. Steps and
// groups hold pointers to lines, so the layout must outlive the outline and its lines must not
// move.
constexpr int deepest_nesting = 8;
constexpr std::size_t most_groups = 8;

// A marker with no lines after it still leaves a band that is present but empty, which is not the
// same as none. A repeated marker adds to the same band.
Band& opened(std::optional<Band>& band) {
    return band ? *band : band.emplace();
}

class Outliner {
public:
    explicit Outliner(const Layout& layout) : layout_(layout), next_(layout.lines.begin()) {}

    Outline read() {
        read_steps(outline_.detail, 0);
        while (const Marker* marker = next_marker()) {
            const Line& line = *next_++;
            // The reference may point into `outline_.groups`, whose elements can move when it
            // grows, so the band is filled before the next marker is looked up.
            read_steps(band_for(*marker, line), 0);
        }
        return std::move(outline_);
    }

private:
    [[noreturn]] void fail(const Line& line, const QString& fault) const {
        throw LayoutError(layout_.name, line.number, fault);
    }

    const Marker* next_marker() const {
        return next_ == layout_.lines.end() ? nullptr : std::get_if<Marker>(&next_->content);
    }

    bool take(Type type) {
        const bool is_next = next_marker() && next_marker()->type == type;
        next_ += is_next ? 1 : 0;
        return is_next;
    }

    /// Up to the next band, `@else` or `@end`.
    void read_steps(Band& band, int depth) {
        while (next_ != layout_.lines.end()) {
            const Marker* marker = next_marker();
            const bool nests = marker && (marker->type == Type::if_ || marker->type == Type::each);
            if (marker && !nests && marker->type != Type::break_)
                return;
            Step& step = band.emplace_back(Step{&*next_++});
            if (!nests)
                continue;
            // The outermost @if is read at depth 0, so eight may be open at once and the ninth
            // fails.
            if (depth == deepest_nesting)
                fail(*step.line, "Conditions and lists are nested too deeply.");
            read_steps(step.body, depth + 1);
            if (take(Type::else_))
                read_steps(step.otherwise, depth + 1);
            // A band marker ends an open body too, and is then reported here against the line of
            // the @if or @each.
            if (!take(Type::end))
                fail(*step.line, QString("This @%1 has no @end.").arg(marker->keyword()));
        }
    }

    Band& running(Running& bands, const QString& pages, const Line& line) const {
        if (!pages.isEmpty() && pages != "first" && pages != "later")
            fail(line, "A header or footer is for the \"first\" page, the \"later\" pages, or all of them.");
        return opened(pages.isEmpty() ? bands.every : pages == "first" ? bands.first : bands.later);
    }

    Band& band_for(const Marker& marker, const Line& line) {
        switch (marker.type) {
        case Type::title:
            return outline_.title;
        case Type::header:
            return running(outline_.header, marker.argument, line);
        case Type::footer:
            return running(outline_.footer, marker.argument, line);
        case Type::heads:
            return outline_.heads;
        case Type::empty:
            return opened(outline_.empty);
        case Type::summary:
            return outline_.summary;
        case Type::detail:
            if (!marker.argument.isEmpty() && marker.argument != "together")
                fail(line, "Only \"together\" may follow @detail.");
            outline_.detail_together |= !marker.argument.isEmpty();
            return outline_.detail;
        case Type::group:
            // A @group after a @groupend would change the size from which the footers are counted.
            if (outline_.groups.size() == most_groups || closed_groups_ > 0)
                fail(line, "There are too many groups, or this one follows a @groupend.");
            return outline_.groups.emplace_back(Group{&line}).header;
        case Type::groupend:
            if (closed_groups_ == outline_.groups.size())
                fail(line, "This @groupend has no @group.");
            // Groups close from the innermost outwards: of three, the first @groupend gets index
            // 2, the next 1 and the last 0.
            return outline_.groups[outline_.groups.size() - ++closed_groups_].footer;
        default:
            fail(line, QString("This @%1 follows no @if or @each.").arg(marker.keyword()));
        }
    }

    const Layout& layout_;
    std::vector<Line>::const_iterator next_;
    Outline outline_;
    std::size_t closed_groups_ = 0;
};

} // namespace

Outline outline_of(const Layout& layout) {
    return Outliner(layout).read();
}

// Only the first " where " divides. "Lines where Amount > 0" gives the list "lines" and the
// condition "Amount > 0", whose case is kept.
EachClause::EachClause(const QString& argument)
    : list(argument.section(" where ", 0, 0).trimmed().toLower()), condition(argument.section(" where ", 1)) {
}

} // namespace ksw::reportwriter
