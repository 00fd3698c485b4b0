// The journal's record of each table's latest save, between its header and its steps.
#include "platform/tables/storage/journal.h"

namespace ksw::tables {

// The record is a table of 128 slots in which a mark's search starts at its remainder by 128 and
// steps on, wrapping at the end. Marks 5 and 133 both start at slot 5, so the later one lands in
// slot 6. Mark 0 means a free slot: it ends the search, and asking for it finds nothing.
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

// Entries are replaced and never emptied, even in a full record, since a freed slot would cut
// short the search for marks stored beyond it.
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

// Does nothing for a journal without the record.
void record_save(File& journal, const JournalHeader& header, Stamp stamp) {
    if (auto saves = read_latest_saves(journal, header)) {
        saves->record(stamp);
        journal.write(header.saves_at(), saves->bytes);
        journal.sync();
    }
}

} // namespace ksw::tables
