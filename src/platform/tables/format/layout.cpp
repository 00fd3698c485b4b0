// Reads and writes the .dbf header: 32 bytes, a 32-byte descriptor for each field, and an end mark.
#include "platform/tables/format/layout.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/format/names.h"

namespace ksw::tables {
namespace {

// Turns the header of a table file into a `Layout` and back, and compares the rows that the header
// counts with the file's real length. `read_header` checks the first block and then has the field
// descriptors decoded; `encode_header` writes the same form from a `TableHeader`. The `Layout`
// constructor works out where each field lies, for a file that is read as for a new one.
// `counts_patch` and `flags_patch` give just the bytes that change later, and `read_counts` reads
// the counts back. The functions on short files and uncounted rows measure from the end of the
// last counted row.
constexpr std::size_t block = 32;
constexpr std::size_t backlink_length = 263;
// The first row's place and the row length are stored in two bytes each, so neither can be larger.
constexpr std::size_t max_length = 0xFFFF;
constexpr char version = 0x30;
constexpr char end_of_fields = 0x0D;
constexpr char windows_1252 = 0x03;
// The length is given because the first byte is zero, which would otherwise end the text at once.
constexpr std::string_view readable_code_pages{"\x00\x03\x57", 3};
constexpr char index_flag = 0x01;
constexpr char memo_flag = 0x02;

namespace at {
// These are places in the first block of the file, the next line's are places within one
// descriptor.
constexpr std::size_t changed = 1, rows = 4, first_row = 8, row_length = 10, flags = 28, code_page = 29;
constexpr std::size_t type = 11, position = 12, width = 16, decimals = 17;
} // namespace at

// A name ends at its first zero byte, or fills all the bytes before `type` when it has none. Type
// 'F' is taken as a number, and so is written back as one. The stored position is not read, since
// `Layout` adds up the widths itself.
FieldSpec decode_field(std::string_view descriptor) {
    const std::string_view name = descriptor.substr(0, at::type);
    const char type = descriptor[at::type];
    return {std::string(name.substr(0, name.find('\0'))),
            type == 'F' ? FieldType::number : static_cast<FieldType>(type),
            static_cast<int>(load_le(descriptor, at::width, 1)),
            static_cast<int>(load_le(descriptor, at::decimals, 1))};
}

std::string encode_field(const FieldSpec& field, std::size_t position) {
    std::string descriptor = upper_name(field.name);
    // The added zero bytes end the name and stand for whatever is not set below.
    descriptor.resize(block);
    descriptor[at::type] = static_cast<char>(field.type);
    store_le(descriptor, at::position, 4, position);
    descriptor[at::width] = static_cast<char>(field.width);
    descriptor[at::decimals] = static_cast<char>(field.decimals);
    return descriptor;
}

// `first_row` comes from the file and may be wrong, so no byte at or past it is looked at. With
// one field and rows from byte 328, the descriptor at 32 is decoded and the end mark is found at
// 64. A place too small for even one descriptor skips the loop and is refused after it.
Layout read_layout(File& file, std::size_t first_row) {
    const std::string header = read_exactly(file, 0, first_row);
    std::vector<FieldSpec> fields;
    std::size_t place = block;
    for (; place + block < first_row && header[place] != end_of_fields; place += block)
        fields.push_back(decode_field(std::string_view(header).substr(place, block)));
    if (place >= first_row || header[place] != end_of_fields)
        damaged(file, "its list of fields has no end");
    // `Structure` and `Layout` do not know the file, so its name is put before their message here.
    try {
        return Layout(Structure(std::move(fields)), first_row);
    } catch (const Error& error) {
        throw Error(utf8(file.path()) + " cannot be read. " + error.what());
    }
}

} // namespace

// Without a given `first_row` the rows start right behind the header: for one field at 32 * 2 + 1
// + 263 = 328. A file that is read passes its own value, which may differ. The blank row begins
// with one byte that belongs to no field, so the first field is at 1.
Layout::Layout(Structure structure, std::optional<std::size_t> first_row)
    : structure_(std::move(structure)), blank_row_(" "),
      first_row_(first_row.value_or(block * (field_count() + 1) + 1 + backlink_length)) {
    // Each offset is the length so far: widths 10 and 4 give offsets 1 and 11, and a blank row of
    // 15 bytes. An empty memo is zero bytes, other empty fields are blanks.
    for (const FieldSpec& field : structure_.fields()) {
        offsets_.push_back(blank_row_.size());
        blank_row_.append(static_cast<std::size_t>(field.width), field.type == FieldType::memo ? '\0' : ' ');
    }
    if (offsets_.empty())
        throw Error("A table needs at least one field.");
    if (first_row_ > max_length || row_length() > max_length)
        throw Error("A table cannot have so many or so wide fields.");
}

bool Layout::has_memos() const {
    return std::any_of(structure_.fields().begin(), structure_.fields().end(),
                       [](const FieldSpec& field) { return field.type == FieldType::memo; });
}

TableHeader read_header(File& file) {
    const std::string start = read_exactly(file, 0, block);
    if (start[0] != version)
        damaged(file, "it does not begin as a table of version 0x30 does");
    // Another code page is an `Error` and not `Damaged`: the file may be whole, but its text could
    // not be read rightly.
    if (readable_code_pages.find(start[at::code_page]) == std::string_view::npos)
        throw Error(utf8(file.path()) + " cannot be read: its code page is not Windows-1252.");
    Layout layout = read_layout(file, load_le(start, at::first_row, 2));
    // The length is stored beside the fields that determine it. If the two disagree, rows after
    // the first would be sought in the wrong place.
    if (layout.row_length() != load_le(start, at::row_length, 2))
        damaged(file, "its row length is not that of its fields");
    return {std::move(layout), (start[at::flags] & index_flag) != 0,
            TableMoment::decode(std::string_view(start).substr(TableMoment::offset, TableMoment::size))};
}

std::int64_t whole_rows(File& file, const Layout& layout) {
    const std::uint64_t size = file.size();
    const std::uint64_t first = layout.row_offset(1);
    // A row that is there in part is not counted: with rows of 15 bytes from 328, a file of 374
    // bytes holds three. The comparison keeps the unsigned difference from wrapping when the file
    // ends within its header.
    return size <= first ? 0 : static_cast<std::int64_t>((size - first) / layout.row_length());
}

// The rows that it lacks were never in it, or are gone from it: nothing else can be lost by counting the rows
// that it holds.
Damaged cut_short(File& file, const Layout& layout, std::int64_t rows, const std::filesystem::path& folder) {
    const std::int64_t whole = whole_rows(file, layout);
    return Damaged(utf8(file.path()),
                   utf8(file.path()) + " is damaged: it is too short for its " + std::to_string(rows) +
                       " rows, and holds " + std::to_string(whole) +
                       (whole == 1 ? " whole row" : " whole rows") + ". Run " +
                       setup_command("repair", folder) +
                       ", which counts the rows that it holds; the rows that it lacks are only in the backup "
                       "of " +
                       utf8(folder) + ".",
                   Damaged::Mend::repair);
}

Counts read_counts(File& file, const Layout& layout, const std::filesystem::path* folder) {
    constexpr std::size_t end = TableMoment::offset + TableMoment::size;
    // One read takes everything from the row count to the end of the moment, so places in `bytes`
    // are relative to `at::rows`.
    const std::string bytes = read_exactly(file, at::rows, end - at::rows);
    const auto rows = static_cast<std::int64_t>(load_le(bytes, 0, 4));
    // `row_offset(rows + 1)` is where the counted rows end; the end mark behind them may be
    // missing. Without a folder the length is not checked at all.
    if (folder && layout.row_offset(rows + 1) > file.size()) {
        // A header said to be longer than it is pushes the rows past the end; that is no cut file.
        const std::uint64_t header = layout.row_offset(1);
        const std::uint64_t fields_take = block * (layout.field_count() + 1) + 1 + backlink_length;
        // Say the fields take 328 bytes, the header claims 360, and three rows of 15 should end at
        // 405 in a file of 374. Without the 32 extra bytes they end at 373 and fit, so the header
        // is at fault and no row is missing.
        if (header > fields_take && layout.row_offset(rows + 1) - (header - fields_take) <= file.size())
            damaged(file, "its header is " + std::to_string(header) + " bytes long, where its fields take " +
                              std::to_string(fields_take));
        throw cut_short(file, layout, rows, *folder);
    }
    // The last two values are what the file says now, not what `layout` holds.
    return {rows, TableMoment::decode(std::string_view(bytes).substr(TableMoment::offset - at::rows)),
            load_le(bytes, at::first_row - at::rows, 2), load_le(bytes, at::row_length - at::rows, 2)};
}

// Gives the distance from the end of the counted rows to the last byte that is not filling, where
// filling is 0x1A or zero. With the rows ending at 373 and the last such byte at 380, that is 8.
std::uint64_t uncounted_length(File& file, const Layout& layout, std::int64_t rows) {
    constexpr std::size_t piece = std::size_t{64} << 10;
    const std::uint64_t start = layout.row_offset(rows + 1);
    const std::uint64_t size = file.size();
    if (size <= start + 1) // Whatever stands where the end mark belongs is no row.
        return 0;
    // A save that fails before its moment leaves no more filling than it would have written, so a longer
    // tail is taken whole without a read: a file of many gigabytes, sparse or not, is named at once.
    if (size - start > max_save_size || size > max_file_size)
        return size - start;
    std::uint64_t length = 0;
    std::string bytes;
    // Reading in pieces bounds the memory. A piece of nothing but filling leaves `length` as the
    // earlier ones set it, so gaps within the tail are included.
    for (std::uint64_t offset = start; offset < size; offset += bytes.size()) {
        bytes = read_exactly(file, offset,
                             static_cast<std::size_t>(std::min<std::uint64_t>(piece, size - offset)));
        const auto last = bytes.find_last_not_of(std::string_view("\x1A\0", 2));
        if (last != std::string::npos)
            length = offset + last + 1 - start;
    }
    return length;
}

std::string uncounted_fault(File& file, const Layout& layout, std::int64_t rows) {
    const std::uint64_t length = uncounted_length(file, layout, rows);
    if (length == 0)
        return {};
    // A row may end in bytes that look like filling, such as those of an empty memo.
    const std::uint64_t row_length = layout.row_length();
    const std::uint64_t room = (file.size() - layout.row_offset(rows + 1)) / row_length;
    // The length is rounded up to full rows, but to no more than the file has room for. With rows
    // of 15 and a length of 20, a tail of 30 bytes is told as 2 rows, and a tail of 20 as 1 row
    // and 5 bytes.
    const std::uint64_t whole = std::min(room, (length + row_length - 1) / row_length);
    // The inner `min` keeps the subtraction from wrapping when the rounded rows reach past
    // `length`.
    const std::uint64_t rest = length - std::min(length, whole * row_length);
    const auto count = [](std::uint64_t number, const char* what) {
        return std::to_string(number) + " " + what + (number == 1 ? "" : "s");
    };
    const std::string held = whole == 0  ? count(rest, "byte")
                             : rest == 0 ? count(whole, "row")
                                         : count(whole, "row") + " and " + count(rest, "byte");
    return "it holds " + held + " past the " + count(static_cast<std::uint64_t>(rows), "row") +
           " that its header counts";
}

std::string encode_header(const TableHeader& header) {
    const Layout& layout = header.layout;
    // The date, the row count and the moment stay zero here; `counts_patch` is what encodes them.
    std::string bytes(block, '\0');
    bytes[0] = version;
    store_le(bytes, at::first_row, 2, layout.row_offset(1));
    store_le(bytes, at::row_length, 2, layout.row_length());
    bytes[at::flags] = flags_patch(header).bytes.front();
    bytes[at::code_page] = windows_1252;
    for (std::size_t index = 0; index < layout.field_count(); ++index)
        bytes += encode_field(layout.field(index), layout.field_offset(index));
    bytes += end_of_fields;
    // Zero bytes fill the space up to the place stored above as the first row's, so rows can be
    // appended directly.
    bytes.resize(layout.row_offset(1));
    return bytes;
}

Patch counts_patch(const Layout& layout, std::int64_t rows, const TableMoment& moment) {
    // The system clock counts in UTC, so this is the UTC day and may differ from the local date.
    // The year is stored as its distance from 1900: 2025 becomes 125.
    const Day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    const std::string date{static_cast<char>(static_cast<int>(today.year()) - 1900),
                           static_cast<char>(static_cast<unsigned>(today.month())),
                           static_cast<char>(static_cast<unsigned>(today.day()))};
    // The bytes between, the first row's place and the row length, are written as they stand.
    std::string between(TableMoment::offset - at::first_row, '\0');
    store_le(between, 0, 2, layout.row_offset(1));
    store_le(between, at::row_length - at::first_row, 2, layout.row_length());
    // Date, count, the bytes between and the moment follow each other without a gap, so a single
    // patch covers them all.
    return {at::changed, date + le_bytes(4, static_cast<std::uint64_t>(rows)) + between + moment.encode()};
}

Patch flags_patch(const TableHeader& header) {
    // The byte is built anew and not merged with the old one, so other bits in it are cleared. An
    // index and a memo field together give 3.
    const int flags = (header.has_index ? index_flag : 0) | (header.layout.has_memos() ? memo_flag : 0);
    return {at::flags, std::string(1, static_cast<char>(flags))};
}

} // namespace ksw::tables
