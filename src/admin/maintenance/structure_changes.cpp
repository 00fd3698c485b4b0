// Comparing the field lists of two tables.
#include "admin/maintenance/structure_changes.h"

#include <algorithm>

namespace ksw {
namespace {

using tables::FieldSpec;

// Compares two field lists, for two purposes. losses() pairs the fields by name and tells what a
// change would cost the stored rows. compare_structures() pairs them by name or by position and
// turns each field of the first list into three findings, one for each window, with the text and
// whether it adds to the window's count. Both walk the first list, so a field that only the second
// one has gets no line.
struct Finding {
    QString text;
    bool counts = false;
};

QString name_of(const FieldSpec* field) {
    // A null field gives an empty name, which lets by_position() build its text without a test of
    // its own.
    return field ? QString::fromStdString(field->name).toUpper() : QString();
}

const FieldSpec* namesake(const FieldSpecs& fields, const FieldSpec& field) {
    // Names are compared exactly, upper and lower case included. The result points into the given
    // list and is valid only as long as that is unchanged.
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const FieldSpec& each) { return each.name == field.name; });
    return found == fields.end() ? nullptr : &*found;
}

std::array<Finding, 2> by_position(const FieldSpec& field, const FieldSpec* other) {
    const QString error = "        <---- error";
    // Past the end of the second table there is no other field; both tests are then false and both
    // findings count as errors.
    const bool same_name = other && other->name == field.name;
    const bool same_size = other && other->type == field.type && other->width == field.width;
    return {{{same_name ? " == to " + name_of(other) : " <> to " + name_of(other) + error, !same_name},
             {same_size ? " Field type & size == " + name_of(other) : " Field type & size <>  " + error,
              !same_size}}};
}

std::array<Finding, 2> by_name(const FieldSpec& field, const FieldSpec* other) {
    // A field without a namesake counts once in the window of names and once in that of types.
    if (!other)
        return {{{"   <---ERROR (not found in Table 2)", true}, {"  <---ERROR Field name not found", true}}};
    const Finding found{" found in both tables"};
    // Names only the first difference, in the order type, width, decimals. A number of width 8
    // with 2 decimals against one of width 10 with none is reported for its width alone.
    const char* difference = other->type != field.type           ? "types"
                             : other->width != field.width       ? "widths"
                             : other->decimals != field.decimals ? "decimals"
                                                                 : nullptr;
    if (difference)
        return {{found, {QString("  <---ERROR Field %1 not equal").arg(difference), true}}};
    return {{found, {"  <--- Field found and equal"}}};
}

Finding name_length(const FieldSpec& field) {
    const QString length = QString::number(field.name.size()).rightJustified(3);
    // Ten characters still pass and eleven are counted. The nine of client_id give the length as
    // 9, padded to three places.
    if (field.name.size() > 10)
        return {" Length >= 10  -->" + length + "    <---- warning", true};
    return {" Length <= 10  (" + length + ')'};
}

} // namespace

QStringList losses(const FieldSpecs& before, const FieldSpecs& after) {
    QStringList lines;
    for (const FieldSpec& field : before) {
        // Pairing by name means that a renamed field would be listed as removed.
        const FieldSpec* changed = namesake(after, field);
        // A field gets one line at most, and a change of type hides a shorter width. Going from
        // width 30 to 20 is listed, from 20 to 30 is not; dropping decimals at the same width is
        // listed too.
        if (!changed)
            lines << name_of(&field) + " is removed, with all that it holds.";
        else if (changed->type != field.type)
            lines << name_of(&field) + " changes its type.";
        else if (changed->width < field.width || changed->decimals < field.decimals)
            lines << name_of(&field) + " becomes shorter.";
    }
    return lines;
}

std::array<Findings, 3> compare_structures(const FieldSpecs& first, const FieldSpecs& second,
                                           CompareBy mode) {
    std::array<Findings, 3> windows;
    for (std::size_t index = 0; index < first.size(); ++index) {
        const FieldSpec& field = first[index];
        // By position, a first table of five fields against a second of three pairs the fourth and
        // fifth with null.
        const auto pair = mode == CompareBy::name
                              ? by_name(field, namesake(second, field))
                              : by_position(field, index < second.size() ? &second[index] : nullptr);
        // The order fixes which window a finding lands in: names, then types and sizes, then
        // lengths.
        const std::array findings{pair[0], pair[1], name_length(field)};
        for (std::size_t window = 0; window < windows.size(); ++window) {
            windows[window].lines << QString::number(index + 1).rightJustified(10) + ' ' + name_of(&field) +
                                         findings[window].text;
            windows[window].count += findings[window].counts ? 1 : 0;
        }
    }
    return windows;
}

} // namespace ksw
