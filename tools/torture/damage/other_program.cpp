// Each change rewrites the header's date, as such a writer does on every write.
#include "torture/damage/other_program.h"

#include <algorithm>
#include <chrono>

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;

// Table changes are edits to raw bytes held in memory. The functions that change a table load it
// into a PlainWriter, find positions through the header parsed at loading, patch the bytes and end
// with finish(), which stamps the date and writes the files; without that call the patched table
// never reaches the disk. New memos go into a copy of the memo file that is loaded on first use.
// add_field instead builds table and memo file anew, and uses the writer just to stamp and save
// the table.
constexpr char end_of_table = 0x1A;
constexpr std::uint64_t text_memo = 1;
/// Of a memo file, before its first block.
constexpr std::uint64_t memo_header = 512;

// The header is parsed once, from the bytes as loaded, and is not parsed again after an edit, so
// row count and offsets stay those of the old table. bytes_ must stay declared before header_,
// which is built from it.
class PlainWriter {
public:
    explicit PlainWriter(fs::path table)
        : path_(std::move(table)), bytes_(read_file(path_)), header_(bytes_) {}

    std::string& bytes() { return bytes_; }
    const TableBytes& header() const { return header_; }

    // The reference points into the writer's own header, so it must not outlive the writer. The
    // name must match exactly, case included.
    const FieldBytes& field(const std::string& name) const {
        for (const FieldBytes& field : header_.fields) {
            if (field.name == name)
                return field;
        }
        throw std::runtime_error("The other program finds no field " + name + " in " + path_.string() + ".");
    }

    /// Its block number, as the row stores it.
    std::string new_memo(std::string_view text) {
        // The memo file is loaded once and then kept, so a second memo in the same change finds
        // the free block that the first one moved on.
        if (!memos_) {
            fs::path name = path_;
            memos_ = read_file(name.replace_extension(".fpt"));
        }
        const std::uint64_t block_size = memo_block_size(*memos_);
        const std::uint64_t block = memo_free_block(*memos_);
        // Rounded up to whole blocks: with blocks of 64 bytes and a prefix of 8, a text of 100
        // bytes takes (8 + 100 + 63) / 64 = 2 blocks.
        const std::uint64_t blocks = (memo_prefix + text.size() + block_size - 1) / block_size;
        std::string memo(blocks * block_size, '\0');
        put_big_endian(memo, 0, 4, text_memo);
        put_big_endian(memo, 4, 4, text.size());
        memo.replace(memo_prefix, text.size(), text);
        const std::uint64_t at = block * block_size;
        // The file only grows: the free block may lie at its end, or inside space that it already
        // has.
        memos_->resize(std::max<std::uint64_t>(memos_->size(), at + memo.size()), '\0');
        memos_->replace(at, memo.size(), memo);
        // The next free block follows this memo: 2 blocks written at block 10 leave 12.
        put_big_endian(*memos_, 0, 4, block + blocks);
        std::string pointer(4, '\0');
        put_little_endian(pointer, 0, 4, block);
        return pointer;
    }

    /// The bytes that the field takes for a new value.
    std::string value(const FieldBytes& field, std::string_view old, const std::string& text) {
        // The cut to the field's width comes first, since the unsigned subtraction for the spaces
        // would wrap round for a longer value.
        const auto padded = [&](std::string value, bool right) {
            value.resize(std::min(value.size(), field.width));
            const std::string spaces(field.width - value.size(), ' ');
            return right ? spaces + value : value + spaces;
        };
        switch (field.type) {
        case 'C':
            return padded(text, false);
        case 'N':
        case 'F':
            // With 2 decimals and a width of 8 this gives "7.00" after four spaces.
            return padded(field.decimals == 0 ? "7" : "7." + std::string(field.decimals, '0'), true);
        case 'D':
            return "19991231";
        case 'L':
            return old == "T" ? "F" : "T";
        case 'M':
            return new_memo(text + ", in a memo that another program wrote.");
        default:
            throw std::logic_error("The other program cannot write a field of type " +
                                   std::string(1, field.type));
        }
    }

    void finish() {
        const std::chrono::year_month_day today{
            std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
        // The year is stored as years since 1900 in a single byte, so 2025 becomes 125. The day is
        // that of UTC.
        bytes_.at(1) = static_cast<char>(static_cast<int>(today.year()) - 1900);
        bytes_.at(2) = static_cast<char>(static_cast<unsigned>(today.month()));
        bytes_.at(3) = static_cast<char>(static_cast<unsigned>(today.day()));
        write_file(path_, bytes_);
        if (memos_) {
            fs::path name = path_;
            write_file(name.replace_extension(".fpt"), *memos_);
        }
    }

private:
    const fs::path path_;
    std::string bytes_;
    const TableBytes header_;
    std::optional<std::string> memos_;
};

// A row without a memo may store four spaces or a zero. The spaces need a test of their own,
// because read as a number they are not zero.
bool holds_memo(std::string_view pointer) {
    return pointer != "    " && little_endian(pointer, 0, 4) != 0;
}

} // namespace

// A number must have room for "7." and its decimals: with 2 decimals a width of 4 holds "7.00",
// while a width of 3 would cut it. Types refused here make value() throw.
bool can_edit(const FieldBytes& field) {
    const std::string_view types = "CNFDLM";
    return types.find(field.type) != std::string_view::npos &&
           ((field.type != 'N' && field.type != 'F') || field.decimals == 0 ||
            field.width >= field.decimals + 2);
}

void add_row(const fs::path& table, tables::RecordNumber model) {
    PlainWriter writer(table);
    const TableBytes& header = writer.header();
    std::string& bytes = writer.bytes();
    std::string row;
    if (model > 0) {
        row = bytes.substr(header.row_at(model), header.row_length);
    } else {
        row.assign(header.row_length, ' ');
        for (const FieldBytes& field : header.fields) {
            // The other types are filled with zero bytes instead of spaces, so a blank row's memo
            // pointers are 0 and hold_memo finds none.
            if (std::string_view("CNFDL").find(field.type) == std::string_view::npos)
                row.replace(field.offset, field.width, field.width, '\0');
        }
    }
    // A space marks the row as not deleted, even when the model row was.
    row.at(0) = ' ';
    bool named = false;
    for (const FieldBytes& field : header.fields) {
        const std::string_view old = std::string_view(row).substr(field.offset, field.width);
        // Only the first text field is changed. A memo that the model holds is written anew, so
        // that the two rows do not share one block; an empty one stays empty.
        if ((field.type == 'C' && !named) || (field.type == 'M' && holds_memo(old))) {
            named = named || field.type == 'C';
            row.replace(field.offset, field.width, writer.value(field, old, "added by another program"));
        }
    }
    const std::uint64_t at = header.row_at(header.rows + 1);
    // The new row starts where the old end marker stood, and the marker moves behind it: with rows
    // of 50 bytes and the new one at 350, the marker goes to 400.
    bytes.resize(std::max<std::uint64_t>(bytes.size(), at + header.row_length + 1), end_of_table);
    bytes.replace(at, row.size(), row);
    bytes.at(at + row.size()) = end_of_table;
    put_little_endian(bytes, 4, 4, static_cast<std::uint64_t>(header.rows + 1));
    writer.finish();
}

void edit_field(const fs::path& table, tables::RecordNumber record, const std::string& name) {
    PlainWriter writer(table);
    const FieldBytes& field = writer.field(name);
    const std::uint64_t at = writer.header().row_at(record) + field.offset;
    // The old bytes matter for a logical field, which is turned to the opposite value. For a memo,
    // just the pointer changes here; the old memo's blocks stay in the file unused.
    const std::string old = writer.bytes().substr(at, field.width);
    writer.bytes().replace(at, field.width, writer.value(field, old, "edited by another program"));
    writer.finish();
}

void add_field(const fs::path& table, const std::string& name) {
    constexpr std::size_t descriptor_length = 32, width = 10;
    const std::string old = read_file(table);
    const TableBytes header(old);
    fs::path memo_name = table;
    memo_name.replace_extension(".fpt");
    const std::string old_memos = read_file(memo_name);
    std::string memos;
    std::uint64_t block_size = 0;
    // With no memo bytes the block size stays 0, which below also stands for having no memo file
    // to write.
    if (!old_memos.empty()) {
        block_size = memo_block_size(old_memos);
        // A header of its own: the first free block and the block size, and nothing else.
        memos.assign((memo_header + block_size - 1) / block_size * block_size, '\0');
        put_big_endian(memos, 6, 2, block_size);
    }
    std::string descriptor(descriptor_length, '\0');
    for (std::size_t i = 0; i < name.size(); ++i)
        descriptor.at(i) = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    descriptor.at(11) = 'C';
    descriptor.at(16) = static_cast<char>(width);
    // One unit of 32 bytes for the header and one for each field: with 5 fields the new descriptor
    // goes in at 192. What lay between there and the first row, the end mark of the descriptors
    // included, moves behind it.
    const std::size_t descriptors_end = descriptor_length * (1 + header.fields.size());
    std::string bytes = old.substr(0, descriptors_end) + descriptor +
                        old.substr(descriptors_end, header.first_row - descriptors_end);
    // The first row now starts one descriptor later, and each row is longer by the new field.
    put_little_endian(bytes, 8, 2, header.first_row + descriptor_length);
    put_little_endian(bytes, 10, 2, header.row_length + width);
    // Deleted rows are carried over too, with their marks and memos, so record numbers stay the
    // same.
    for (tables::RecordNumber record = 1; record <= header.rows; ++record) {
        std::string row = old.substr(header.row_at(record), header.row_length) + std::string(width, ' ');
        for (const FieldBytes& field : header.fields) {
            const std::string_view pointer = std::string_view(row).substr(field.offset, field.width);
            if (field.type != 'M' || block_size == 0 || !holds_memo(pointer))
                continue;
            const std::uint64_t at = little_endian(pointer, 0, 4) * block_size;
            const std::uint64_t length = memo_prefix + big_endian(old_memos, at + 4, 4);
            // The memo file's size is a whole number of blocks before each memo, so this is the
            // block where the next one starts. The padding after the copy keeps it so.
            const std::uint64_t block = memos.size() / block_size;
            memos += old_memos.substr(at, length);
            memos.resize((memos.size() + block_size - 1) / block_size * block_size, '\0');
            std::string moved(4, '\0');
            put_little_endian(moved, 0, 4, block);
            row.replace(field.offset, 4, moved);
        }
        bytes += row;
    }
    bytes += std::string(1, end_of_table);
    if (block_size > 0)
        put_big_endian(memos, 0, 4, memos.size() / block_size);
    // The writer loads the old table, whose bytes are then replaced whole. It has loaded no memos,
    // so finish() leaves the memo file alone and the new one is written after it.
    PlainWriter writer(table);
    writer.bytes() = std::move(bytes);
    writer.finish();
    if (block_size > 0)
        write_file(memo_name, memos);
}

void rename_field(const fs::path& table, const std::string& name, const std::string& new_name) {
    constexpr std::size_t descriptor_length = 32, name_length = 11;
    PlainWriter writer(table);
    const std::vector<FieldBytes>& fields = writer.header().fields;
    const auto upper = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    };
    // Names are compared without regard to case, unlike in PlainWriter::field.
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const FieldBytes& field) {
        return upper(field.name) == upper(name);
    });
    if (found == fields.end())
        throw std::runtime_error("The other program finds no field " + name + " in " + table.string() + ".");
    std::string bytes(name_length, '\0');
    bytes.replace(0, std::min(new_name.size(), name_length - 1), upper(new_name));
    // The field's place in the list gives its descriptor: the third field's is at 32 * 3 = 96. All
    // 11 bytes are replaced, so nothing of a longer old name remains.
    writer.bytes().replace(descriptor_length * (1 + static_cast<std::size_t>(found - fields.begin())),
                           name_length, bytes);
    writer.finish();
}

// Only the row's first byte changes; its data and the row count stay.
void delete_row(const fs::path& table, tables::RecordNumber record) {
    PlainWriter writer(table);
    writer.bytes().at(writer.header().row_at(record)) = '*';
    writer.finish();
}

} // namespace ksw::tools
