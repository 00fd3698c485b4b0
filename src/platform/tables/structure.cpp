// Checks a table's fields, and finds them by name through a small hash table.
#include "platform/tables/structure.h"

#include "platform/tables/format/names.h"
#include "platform/tables/outcome.h"

#include <bit>

namespace ksw::tables {
namespace {

// Marks a free slot in by_name_, and stands for "not found" in find. As the largest std::size_t it
// can never be the position of a field.
constexpr std::size_t vacant = static_cast<std::size_t>(-1);

// Setting bit 0x20 gives "A" (0x41) and "a" (0x61) the same value, so a name in any case starts at
// the same slot without being copied to lower case. Other characters may merge too, which costs
// only a longer probe, since is_stored_name decides the match.
std::size_t hash_of(std::string_view name) {
    std::size_t hash = 0;
    for (const char letter : name)
        hash = hash * 31 + (static_cast<unsigned char>(letter) | 0x20U);
    // slot_of keeps only the low bits, so higher ones are mixed in: "ab" gives 97 * 31 + 98 =
    // 3105, and 3105 ^ 1 = 3104.
    return hash ^ (hash >> 11);
}

// Stored names are in lower case already; a loop spares the general comparison's call for so few letters.
bool is_stored_name(const std::string& stored, std::string_view name) {
    if (stored.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (stored[i] != lower_letter(name[i]))
            return false;
    }
    return true;
}

// Writes the fixed width into the field when it was left 0: a date of width 0 becomes 8, while one
// of width 10 is refused.
bool settle_fixed_width(FieldSpec& field, int width) {
    if (field.width == 0)
        field.width = width;
    return field.width == width && field.decimals == 0;
}

bool settle_width(FieldSpec& field) {
    switch (field.type) {
    case FieldType::text:
        return field.width >= 1 && field.width <= 254 && field.decimals == 0;
    case FieldType::number:
        return field.width >= 1 && field.width <= 20 && field.decimals >= 0 && field.decimals < field.width;
    case FieldType::date:
        return settle_fixed_width(field, 8);
    case FieldType::logical:
        return settle_fixed_width(field, 1);
    case FieldType::memo:
        return settle_fixed_width(field, 4);
    }
    // Reached when a character outside the enumeration was cast to FieldType.
    throw Error("The field " + in_quotes(field.name) + " has the unsupported type " +
                in_quotes(std::string(1, static_cast<char>(field.type))) + ".");
}

} // namespace

// Three fields ask for 12 slots and get 16; no fields still get one. The power of two lets slot_of
// wrap with a mask, and the table, at most a quarter full, always has a vacant slot to end a
// probe. fields_ must stay declared before by_name_, whose size is taken from it.
Structure::Structure(std::vector<FieldSpec> fields)
    : fields_(std::move(fields)), by_name_(std::bit_ceil(fields_.size() * 4), vacant) {
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        FieldSpec& field = fields_[index];
        if (!is_valid_name(field.name))
            throw Error(in_quotes(field.name) + " is not a valid field name.");
        field.name = lower_name(field.name);
        if (!settle_width(field))
            throw Error("The field " + in_quotes(field.name) + " cannot have that width or those decimals.");
        // The name must be in lower case by now, because is_stored_name folds only the name
        // sought. "Name" and "NAME" therefore meet in one slot, and the second is refused.
        std::size_t& slot = by_name_[slot_of(field.name)];
        if (slot != vacant)
            throw Error("The field name " + in_quotes(field.name) + " is used twice.");
        slot = index;
    }
}

// Returns the slot that holds the name, or the vacant one where it would go. by_name_ must not be
// empty, or the mask would have all bits set and the index would run outside it.
std::size_t Structure::slot_of(std::string_view name) const {
    const std::size_t mask = by_name_.size() - 1;
    std::size_t slot = hash_of(name) & mask;
    while (by_name_[slot] != vacant && !is_stored_name(fields_[by_name_[slot]].name, name))
        slot = (slot + 1) & mask;
    return slot;
}

std::optional<std::size_t> Structure::find(std::string_view name) const {
    // A default-constructed Structure has no slots at all, so slot_of must not be called for it.
    const std::size_t index = by_name_.empty() ? vacant : by_name_[slot_of(name)];
    return index == vacant ? std::nullopt : std::optional(index);
}

std::size_t Structure::index_of(std::string_view name) const {
    if (const auto index = find(name))
        return *index;
    throw Error("There is no field " + in_quotes(name) + ".");
}

} // namespace ksw::tables
