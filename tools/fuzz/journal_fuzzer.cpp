// libFuzzer's way into the journal: the input stands in for data/tables.jnl (its header, the record of the
// latest saves and an unfinished save's steps) and for the stamps of the sample table's three files, so that
// the checks before a replay, the setting aside and the counters of the saves meet every kind of it.
#include "platform/tables/format/bytes.h"
#include "platform/tables/format/moment.h"
#include "platform/tables/maintenance.h"
#include "support/disk/sample_table.h"

#include <fstream>

namespace {

using namespace ksw::tables;

/// Where each file of the table carries its stamp, in the order that the input gives them.
struct StampPlace {
    const char* file;
    std::size_t offset;
    std::size_t size;
};
constexpr std::array<StampPlace, 3> stamp_places{{{"data/sample.dbf", TableMoment::offset, TableMoment::size},
                                                  {"data/sample.cdx", IndexMoment::offset, IndexMoment::size},
                                                  {"data/sample.fpt", MemoMoment::offset, MemoMoment::size}}};
constexpr std::size_t stamps_size = TableMoment::size + IndexMoment::size + MemoMoment::size;
/// Where a journal with its notice keeps its header, and where its steps begin.
constexpr std::size_t header_at = 512, body_at = 512 + 512 + 1024;

ksw::testing::SimulatedDisk& sound_disk() {
    static const auto disk = [] {
        auto made = ksw::testing::disk_with_sample_table();
        // A journal whose last save's steps are still in it.
        ksw::testing::exercise_sample_table(*made);
        return made;
    }();
    return *disk;
}

/// The stamps, a byte of which the lowest bit arms the steps, and the journal.
std::string sound_input() {
    ksw::testing::SimulatedDisk& disk = sound_disk();
    std::string input;
    for (const StampPlace& place : stamp_places)
        input += disk.contents(place.file).substr(place.offset, place.size);
    return input + '\x01' + disk.contents("data/tables.jnl");
}

} // namespace

/// Seeds the corpus folder, the last argument, with the sound input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (is_directory(corpus))
        std::ofstream(corpus / "sound", std::ios::binary) << sound_input();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < stamps_size + 1)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ksw::testing::SimulatedDisk disk(sound_disk());
    std::size_t taken = 0;
    for (const StampPlace& place : stamp_places) {
        disk.contents(place.file).replace(place.offset, place.size, input.substr(taken, place.size));
        taken += place.size;
    }
    std::string journal(input.substr(stamps_size + 1));
    // Armed, the steps are unfinished and their checksum agrees, so that they are read and checked; the
    // fuzzer would seldom hit on a checksum by itself.
    if ((input[stamps_size] & 1) != 0 && journal.size() > body_at) {
        const std::string_view steps = std::string_view(journal).substr(body_at);
        store_le(journal, header_at, 8, steps.size());
        store_le(journal, header_at + 8, 8, checksum(steps));
    }
    disk.contents("data/tables.jnl") = std::move(journal);

    Database database("data", disk);
    const auto attempt = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const Error&) {
            // Named, which is all that a hostile journal may cause.
        }
    };
    attempt([&] { (void)database.open("sample", "name").count(); });
    attempt([&] { set_aside_journal(database); });
    attempt([&] { take_as_it_is(database, "sample"); });
    attempt([&] { stamp_afresh(database, "sample"); });
    // Its verify needs the folder's lock, which a journal that is refused as a whole refuses.
    attempt([&] { ksw::testing::exercise_sample_table(disk); });
    return 0;
}
