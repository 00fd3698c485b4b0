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

/// Since version 4, each write is followed by what its bytes held before.
enum class Step : char { write = 'W', before = 'B', rename = 'R', remove = 'D', expect = 'E' };

constexpr std::size_t counters_at = 16;
constexpr std::size_t step_header_size = 17;
constexpr std::uint64_t kept_journal_size = 1 << 20;

/// A header of its own sector, so that writing either never tears the other.
constexpr std::string_view notice_start = "Kestrowe journal, version ";
/// Without the record of the latest saves.
constexpr std::string_view former_version_line = "Kestrowe journal, version 2.\r\n";
/// Without what the parts that a save writes held before it.
constexpr std::string_view third_version_line = "Kestrowe journal, version 3.\r\n";
constexpr int version = 4;
constexpr std::string_view version_line = "Kestrowe journal, version 4.\r\n";
constexpr std::string_view notice =
    "Kestrowe journal, version 4.\r\n"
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

/// Without `before`, the steps that stay in the journal once the batch is done.
std::string encode(const Batch& batch, bool before = true) {
    std::string body;
    for (const Batch::Expectation& expected : batch.expectations)
        add_step(body, Step::expect, expected.name, expected.offset, expected.before + expected.after);
    for (const auto& [name, writes] : batch.writes) {
        const bool known = before && writes.before.size() == writes.patches.size();
        for (std::size_t at = 0; at < writes.patches.size(); ++at) {
            add_step(body, Step::write, name, writes.patches[at].offset, writes.patches[at].bytes);
            if (known)
                add_step(body, Step::before, name, writes.patches[at].offset, writes.before[at]);
        }
    }
    for (const auto& [from, to] : batch.renames)
        add_step(body, Step::rename, from, 0, to);
    for (const std::string& name : batch.removals)
        add_step(body, Step::remove, name, 0, {});
    return body;
}

Batch decode(const File& journal, std::string_view body) {
    // The checksum agrees, so the journal was written so: by a writer that was wrong, or by hand. Its save
    // cannot be done, and the journal is one to set aside.
    const auto damaged = [&journal](const std::string& fault) {
        refuse_batch(journal, "an unfinished save that cannot be read, since " + fault);
    };
    const auto take = [&](std::uint64_t length) {
        if (length > body.size())
            damaged("a step runs past its end");
        std::string taken(body.substr(0, length));
        body.remove_prefix(length);
        return taken;
    };
    const auto inside = [&](const std::string& name) {
        if (!stays_inside(name))
            damaged("it names a file outside its folder");
        return name;
    };
    Batch batch;
    while (!body.empty()) {
        const std::string header = take(step_header_size);
        const std::string name = inside(take(load_le(header, 1, 4)));
        const std::uint64_t offset = load_le(header, 5, 4);
        std::string bytes = take(load_le(header, 9, 8));
        const auto step = static_cast<Step>(header[0]);
        if (step == Step::write) {
            batch.write(name, nullptr, {offset, std::move(bytes)});
        } else if (step == Step::before) {
            Batch::Writes& writes = batch.writes[name];
            if (writes.patches.empty() || writes.patches.back().offset != offset ||
                writes.before.size() + 1 != writes.patches.size() ||
                bytes.size() > writes.patches.back().bytes.size())
                damaged("a step of what a file held before stands apart from its write");
            writes.before.push_back(std::move(bytes));
        } else if (step == Step::rename)
            batch.renames.emplace_back(name, inside(bytes));
        else if (step == Step::remove)
            batch.removals.push_back(name);
        else if (step == Step::expect)
            batch.expect({name, offset, bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)});
        else
            damaged("it holds an unknown step");
    }
    return batch;
}

std::string encode(const JournalHeader& header) {
    return le_bytes(8, header.unfinished_length) + le_bytes(8, header.checksum) +
           std::string(header.counters.begin(), header.counters.end());
}

/// The number in "Kestrowe journal, version N.", if the line holds one.
std::optional<int> version_named(std::string_view line) {
    line.remove_prefix(notice_start.size());
    int named = 0;
    std::size_t digits = 0;
    for (; digits < line.size() && digits < 9 && line[digits] >= '0' && line[digits] <= '9'; ++digits)
        named = named * 10 + (line[digits] - '0');
    if (digits == 0 || digits == line.size() || line[digits] != '.')
        return std::nullopt;
    return named;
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
    const bool with_saves = current || bytes.starts_with(third_version_line);
    if (noticed && !with_saves && !bytes.starts_with(former_version_line)) {
        // A desk that is not yet updated must not take the newer desks' journal for damage, which only the
        // backup would mend, losing their saves.
        const std::string path = utf8(journal.path());
        if (const auto named = version_named(bytes); named && *named > version)
            throw WrittenByNewer(path, path + " was written by a newer Kestrowe (version " +
                                           std::to_string(*named) + "); install that version on this desk.");
        damaged(journal, "its first line names a version that this Kestrowe does not know");
    }
    bytes.remove_prefix(noticed ? JournalHeader::size : 0);
    JournalHeader header{noticed ? JournalHeader::size : 0, with_saves, current, load_le(bytes, 0, 8),
                         load_le(bytes, 8, 8)};
    bytes.copy(header.counters.data(), header.counters.size(), counters_at);
    return header;
}

std::uint64_t JournalHeader::body_at() const {
    return saves_at() + (has_saves ? LatestSaves::size : 0);
}

void add_notice(File& journal, JournalHeader& header) {
    // The header first, behind the old one, and an empty record: a cut before the notice lands leaves an old
    // journal as it was. A journal of version 3 has both, and only its notice changes.
    if (!header.has_saves) {
        header.offset = JournalHeader::size;
        header.has_saves = true;
        journal.write(header.offset, encode(header) + LatestSaves().bytes);
        journal.sync();
    }
    header.current = true;
    std::string first(notice);
    first.resize(JournalHeader::size, '\0');
    journal.write(0, first);
    journal.sync();
}

void begin_journal(File& journal, JournalHeader& header, const Batch& batch) {
    const std::string body = encode(batch);
    check_room(journal, body.size());
    if (body.size() > max_save_size)
        throw Error("This save is too large to be stored at once (" + std::to_string(body.size() >> 20) +
                    " MB, where " + std::to_string(max_save_size >> 20) +
                    " MB is the most); nothing was stored. Save the changes in smaller parts.");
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
    const std::uint64_t length = header.unfinished_length;
    const bool large = length > kept_journal_size;
    header.unfinished_length = 0;
    // What the parts held before the batch must not outlive it, as a password in the clear that it replaced
    // would: the steps stay without it, and zeros stand where it was. Whatever lands of this first, the files
    // hold the batch, which is done or, with a checksum that no longer agrees, never begun.
    if (!large) {
        std::string body = done ? encode(*done, false) : std::string();
        const std::uint64_t written =
            done ? length : std::min(length, journal.size() - std::min(journal.size(), header.body_at()));
        if (!body.empty())
            header.checksum = checksum(body);
        body.resize(static_cast<std::size_t>(std::max<std::uint64_t>(written, body.size())), '\0');
        if (!body.empty())
            journal.write(header.body_at(), body);
    }
    std::string bytes = encode(header);
    std::optional<LatestSaves> saves = done ? read_latest_saves(journal, header) : std::nullopt;
    if (saves) {
        for (const Batch::Expectation& expected : done->expectations) {
            // Never back: a save that slipped past a table put back from an older copy must not make the
            // record agree with the older table, or nothing would name the saves that it lacks.
            if (const Stamp after = decode_stamp(expected.after);
                lower_name(expected.name).ends_with(".dbf") && saves->of(after.mark).value_or(0) < after.save)
                saves->record(after);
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
    // No save of this engine is longer, and reading one that claims to be would fill the memory.
    if (header.unfinished_length > max_save_size)
        refuse_batch(journal, "an unfinished save of " + std::to_string(header.unfinished_length >> 20) +
                                  " MB, more than a save can be (" + std::to_string(max_save_size >> 20) +
                                  " MB)");
    // The checksum is worked out piece by piece, so that steps that were never written whole take no memory.
    constexpr std::size_t piece = std::size_t{1} << 20;
    std::uint64_t sum = checksum({});
    std::string bytes;
    for (std::uint64_t at = 0; at < header.unfinished_length; at += bytes.size()) {
        bytes = read_exactly(
            journal, body_at + at,
            static_cast<std::size_t>(std::min<std::uint64_t>(piece, header.unfinished_length - at)));
        sum = checksum(bytes, sum);
    }
    if (sum != header.checksum)
        return std::nullopt;
    const std::string body = read_exactly(journal, body_at, header.unfinished_length);
    if (checksum(body) != header.checksum)
        return std::nullopt;
    return decode(journal, body);
}

void read_parts_before(Batch& batch) {
    for (auto& [name, writes] : batch.writes) {
        writes.before.clear();
        if (!writes.file)
            continue;
        for (const Patch& patch : writes.patches) {
            std::string held(patch.bytes.size(), '\0');
            held.resize(writes.file->read(patch.offset, held));
            writes.before.push_back(std::move(held));
        }
    }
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
