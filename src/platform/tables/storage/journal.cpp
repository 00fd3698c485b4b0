// A step in the journal is a letter, a file name, an offset and some bytes.
#include "platform/tables/storage/journal.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/format/moment.h"
#include "platform/tables/format/names.h"
#include "platform/tables/storage/paths.h"

#include <set>

namespace ksw::tables {
namespace {

enum class Step : char { write = 'W', rename = 'R', remove = 'D', expect = 'E' };

constexpr std::size_t counters_at = 16;
constexpr std::size_t step_header_size = 17;
constexpr std::uint64_t kept_journal_size = 1 << 20;

/// A header of its own sector, so that writing either never tears the other.
constexpr std::string_view notice_start = "Kestrowe journal, version ";
/// Without the record of the latest saves.
constexpr std::string_view former_version_line = "Kestrowe journal, version 2.\r\n";
constexpr std::string_view version_line = "Kestrowe journal, version 3.\r\n";
constexpr std::string_view notice =
    "Kestrowe journal, version 3.\r\n"
    "Kestrowe finishes here any save that a desk could not finish. Never delete, move or replace this\r\n"
    "file, and copy it with the tables.\r\n";
static_assert(notice.starts_with(version_line) && notice.size() < JournalHeader::size);

void add_step(std::string& body, Step step, std::string_view name, std::uint64_t offset,
              std::string_view bytes) {
    body +=
        static_cast<char>(step) + le_bytes(4, name.size()) + le_bytes(4, offset) + le_bytes(8, bytes.size());
    body += name;
    body += bytes;
}

std::string encode(const Batch& batch) {
    std::string body;
    for (const Batch::Expectation& expected : batch.expectations)
        add_step(body, Step::expect, expected.name, expected.offset, expected.before + expected.after);
    for (const auto& [name, writes] : batch.writes) {
        for (const Patch& patch : writes.patches)
            add_step(body, Step::write, name, patch.offset, patch.bytes);
    }
    for (const auto& [from, to] : batch.renames)
        add_step(body, Step::rename, from, 0, to);
    for (const std::string& name : batch.removals)
        add_step(body, Step::remove, name, 0, {});
    return body;
}

Batch decode(const File& journal, std::string_view body) {
    const auto take = [&](std::uint64_t length) {
        if (length > body.size())
            damaged(journal, "a step runs past its end");
        std::string taken(body.substr(0, length));
        body.remove_prefix(length);
        return taken;
    };
    const auto inside = [&](const std::string& name) {
        if (!stays_inside(name))
            damaged(journal, "it names a file outside its folder");
        return name;
    };
    Batch batch;
    while (!body.empty()) {
        const std::string header = take(step_header_size);
        const std::string name = inside(take(load_le(header, 1, 4)));
        const std::uint64_t offset = load_le(header, 5, 4);
        std::string bytes = take(load_le(header, 9, 8));
        const auto step = static_cast<Step>(header[0]);
        if (step == Step::write)
            batch.write(name, nullptr, {offset, std::move(bytes)});
        else if (step == Step::rename)
            batch.renames.emplace_back(name, inside(bytes));
        else if (step == Step::remove)
            batch.removals.push_back(name);
        else if (step == Step::expect)
            batch.expect({name, offset, bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)});
        else
            damaged(journal, "it holds an unknown step");
    }
    return batch;
}

std::string encode(const JournalHeader& header) {
    return le_bytes(8, header.unfinished_length) + le_bytes(8, header.checksum) +
           std::string(header.counters.begin(), header.counters.end());
}

/// The kinds of file that a batch may change. Jobs build theirs aside under a name that ends in `.tmp`.
bool is_table_file(std::string_view name, bool aside) {
    std::string lower = lower_name(name);
    if (aside && !lower.ends_with(".tmp"))
        return false;
    if (aside)
        lower.resize(lower.size() - 4);
    return lower.ends_with(".dbf") || lower.ends_with(".fpt") || lower.ends_with(".cdx");
}

/// What a file's stamp says of a batch that expected another: from another folder, or another moment.
std::string why_refused(const std::string& name, std::string_view now, std::string_view before,
                        std::string_view after) {
    const Stamp stamp = decode_stamp(now);
    if (stamp.mark != decode_stamp(before).mark && stamp.mark != decode_stamp(after).mark)
        return "an unfinished save from another folder";
    if (stamp.save > decode_stamp(before).save)
        return "an unfinished save from an older copy of this folder";
    return "an unfinished save for a newer copy of " + utf8(path_from(name).filename()) +
           " than the one in the folder";
}

void write_and_sync(File& file, const std::vector<Patch>& patches) {
    for (const Patch& patch : patches)
        file.write(patch.offset, patch.bytes);
    file.sync();
}

} // namespace

void Batch::write(const std::string& name, File* file, Patch patch) {
    Writes& to = writes[name];
    to.file = file;
    if (!to.patches.empty() && to.patches.back().offset + to.patches.back().bytes.size() == patch.offset)
        to.patches.back().bytes += patch.bytes;
    else
        to.patches.push_back(std::move(patch));
}

void JournalHeader::raise(std::size_t index) {
    le_bytes(4, counter(index) + 1).copy(&counters[index * 4], 4);
}

JournalHeader read_journal_header(File& journal) {
    // An empty journal reads as all zeros: an old one, with nothing to finish. A garbage journal reads as an
    // old one whose unfinished commit was never written whole.
    std::array<char, 2 * JournalHeader::size> buffer{};
    journal.read(0, buffer);
    std::string_view bytes(buffer.data(), buffer.size());
    const bool noticed = bytes.starts_with(notice_start);
    const bool current = bytes.starts_with(version_line);
    if (noticed && !current && !bytes.starts_with(former_version_line))
        damaged(journal, "its first line names a version that this Kestrowe does not know");
    bytes.remove_prefix(noticed ? JournalHeader::size : 0);
    JournalHeader header{noticed ? JournalHeader::size : 0, current, load_le(bytes, 0, 8),
                         load_le(bytes, 8, 8)};
    bytes.copy(header.counters.data(), header.counters.size(), counters_at);
    return header;
}

std::uint64_t JournalHeader::body_at() const {
    return saves_at() + (has_saves ? LatestSaves::size : 0);
}

std::optional<std::uint32_t> LatestSaves::of(std::uint32_t mark) const {
    for (std::size_t tried = 0, slot = mark % entries; mark != 0 && tried < entries;
         ++tried, slot = (slot + 1) % entries) {
        const Stamp stamp = decode_stamp(std::string_view(bytes).substr(slot * 8, 8));
        if (stamp.mark == mark)
            return stamp.save;
        if (stamp.mark == 0)
            break;
    }
    return std::nullopt;
}

void LatestSaves::record(Stamp stamp) {
    std::size_t slot = stamp.mark % entries;
    for (std::size_t tried = 0, at = slot; tried < entries; ++tried, at = (at + 1) % entries) {
        const std::uint32_t mark = decode_stamp(std::string_view(bytes).substr(at * 8, 8)).mark;
        if (mark == stamp.mark || mark == 0) {
            slot = at;
            break;
        }
    }
    encode(stamp).copy(&bytes[slot * 8], 8);
}

std::optional<LatestSaves> read_latest_saves(File& journal, const JournalHeader& header) {
    if (!header.has_saves)
        return std::nullopt;
    LatestSaves saves;
    // A journal cut short ends in an empty record.
    saves.bytes.resize(journal.read(header.saves_at(), saves.bytes));
    saves.bytes.resize(LatestSaves::size, '\0');
    return saves;
}

void record_save(File& journal, const JournalHeader& header, Stamp stamp) {
    if (auto saves = read_latest_saves(journal, header)) {
        saves->record(stamp);
        journal.write(header.saves_at(), saves->bytes);
        journal.sync();
    }
}

void add_notice(File& journal, JournalHeader& header) {
    // The header first, behind the old one, and an empty record: a cut before the notice lands leaves an old
    // journal as it was.
    header.offset = JournalHeader::size;
    header.has_saves = true;
    journal.write(header.offset, encode(header) + LatestSaves().bytes);
    journal.sync();
    std::string first(notice);
    first.resize(JournalHeader::size, '\0');
    journal.write(0, first);
    journal.sync();
}

void begin_journal(File& journal, JournalHeader& header, const Batch& batch) {
    const std::string body = encode(batch);
    check_room(journal, body.size());
    header.unfinished_length = body.size();
    header.checksum = checksum(body);
    if (header.has_saves) {
        journal.write(header.body_at(), body);
        journal.write(header.offset, encode(header));
    } else {
        journal.write(header.offset, encode(header) + body);
    }
    journal.sync();
}

void end_journal(File& journal, JournalHeader& header, const Batch* done) {
    const bool large = header.unfinished_length > kept_journal_size;
    header.unfinished_length = 0;
    std::string bytes = encode(header);
    std::optional<LatestSaves> saves = done ? read_latest_saves(journal, header) : std::nullopt;
    if (saves) {
        for (const Batch::Expectation& expected : done->expectations) {
            if (lower_name(expected.name).ends_with(".dbf"))
                saves->record(decode_stamp(expected.after));
        }
        bytes += saves->bytes;
    }
    journal.write(header.offset, bytes);
    if (large)
        journal.truncate(header.body_at());
}

std::optional<Batch> read_batch(File& journal, const JournalHeader& header) {
    const std::uint64_t body_at = header.body_at();
    if (header.unfinished_length > max_file_size || body_at + header.unfinished_length > journal.size())
        return std::nullopt;
    const std::string body = read_exactly(journal, body_at, header.unfinished_length);
    if (checksum(body) != header.checksum)
        return std::nullopt;
    return decode(journal, body);
}

void Reserved::give_back() const noexcept {
    for (const auto& [file, size] : sizes) {
        try {
            file->truncate(size);
        } catch (const Error&) {
            // The filling stays, and the next append writes over it.
        }
    }
}

Reserved reserve_space(const Batch& batch) {
    Reserved reserved;
    try {
        for (const auto& [name, writes] : batch.writes) {
            if (!writes.file)
                continue;
            std::uint64_t end = 0;
            for (const Patch& patch : writes.patches)
                end = std::max(end, patch.offset + patch.bytes.size());
            // End marks as the filling keep other programs from taking it for rows, should the commit fail.
            if (const std::uint64_t size = writes.file->size(); end > size) {
                reserved.sizes.emplace_back(writes.file, size);
                writes.file->write(size, std::string(end - size, end_of_table));
            }
        }
    } catch (const Error&) {
        reserved.give_back();
        throw;
    }
    return reserved;
}

void check_batch(const File& journal, const Batch& batch, FileSystem& files,
                 const std::filesystem::path& folder) {
    const std::string cure = " To go on without it, run " + setup_command("repair", folder) +
                             ", which sets it aside and keeps a copy.";
    const auto refuse = [&](const std::string& fault) {
        throw Damaged(utf8(journal.path()),
                      utf8(journal.path()) + " holds " + fault + "; it was not applied." + cure, true);
    };
    const auto check_name = [&](const std::string& name, bool aside) {
        if (!is_table_file(name, aside))
            refuse("a save that would change " + name + ", which is no table, index or memo file");
        std::filesystem::path path = folder;
        for (const auto& part : path_from(name)) {
            path /= part;
            if (files.is_link(path))
                refuse("a save that would change " + name + " through the symbolic link " + utf8(path));
        }
    };
    for (const auto& [name, writes] : batch.writes) {
        check_name(name, false);
        for (const Patch& patch : writes.patches) {
            if (patch.offset + patch.bytes.size() > max_file_size)
                refuse("a save that would make " + name + " larger than a table's file can be");
        }
    }
    for (const auto& [from, to] : batch.renames) {
        check_name(from, true);
        check_name(to, false);
    }
    for (const std::string& name : batch.removals)
        check_name(name, false);
    for (const Batch::Expectation& expected : batch.expectations) {
        check_name(expected.name, false);
        const auto path = folder / path_from(expected.name);
        if (!files.exists(path))
            continue; // The save passes it by as well.
        std::string now(expected.before.size(), '\0');
        now.resize(files.open(path, OpenMode::read)->read(expected.offset, now));
        // A cut in the middle of the write leaves some bytes of each.
        bool either = now.size() == expected.before.size();
        for (std::size_t at = 0; either && at < now.size(); ++at)
            either = now[at] == expected.before[at] || now[at] == expected.after[at];
        if (either)
            continue;
        refuse(now.size() < sizeof(Stamp)
                   ? "a save for a longer " + expected.name + " than the one in the folder"
                   : why_refused(expected.name, now, expected.before, expected.after));
    }
}

void apply(const Batch& batch, FileSystem& files, const std::filesystem::path& folder) {
    for (const auto& [name, writes] : batch.writes) {
        if (writes.file)
            write_and_sync(*writes.file, writes.patches);
        else if (const auto path = folder / path_from(name); files.exists(path))
            write_and_sync(*files.open(path, OpenMode::update), writes.patches);
    }
    std::set<std::filesystem::path> changed_folders;
    for (const auto& [from, to] : batch.renames) {
        if (files.exists(folder / path_from(from)))
            files.rename(folder / path_from(from), folder / path_from(to));
        changed_folders.insert((folder / path_from(to)).parent_path());
    }
    for (const std::string& name : batch.removals) {
        files.remove(folder / path_from(name));
        changed_folders.insert((folder / path_from(name)).parent_path());
    }
    for (const auto& changed : changed_folders)
        files.sync_folder(changed);
}

} // namespace ksw::tables
