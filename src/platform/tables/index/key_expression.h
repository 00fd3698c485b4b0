// How a tag makes its key from a row, and what the keys that callers seek stand for.
#pragma once

#include "platform/tables/format/layout.h"
#include "platform/tables/index/node.h"

namespace ksw::tables {

class KeyExpression {
public:
    /// Throws `Error` for an expression that `TagSpec` does not allow. The layout must outlive it.
    KeyExpression(const Layout& layout, std::string_view text);

    KeyFormat format() const { return format_; }
    bool uses(std::size_t field) const;

    std::string key_of(std::string_view row) const;
    /// The same without an allocation, for loops: makes it in `key`, and returns that.
    const std::string& key_of(std::string_view row, std::string& key) const;
    /// The key as a caller would write it.
    std::string written_key_of(std::string_view row) const;
    /// Bounds on the stored keys that begin with what a caller wrote.
    std::string lowest(std::string_view beginning) const;
    std::string highest(std::string_view beginning) const;

private:
    struct Part {
        std::size_t field;
        bool upper;
    };

    bool parse_sum(std::string_view& text, bool upper);
    bool parse_term(std::string_view& text, bool upper);
    bool add_field(std::string_view name, FieldType type, bool upper);
    Value bare_value(std::string_view row) const;
    std::string bound(std::string_view beginning, bool high) const;

    const Layout* layout_;
    std::vector<Part> parts_;
    FieldType type_ = FieldType::text;
    KeyFormat format_;
};

} // namespace ksw::tables
