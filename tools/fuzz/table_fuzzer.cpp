// libFuzzer's way into the engine: the input stands in for one file, FUZZED_FILE, of a sound table.
#include "support/disk/sample_table.h"

#include <fstream>

namespace {

ksw::testing::SimulatedDisk& sound_disk() {
    static const auto disk = ksw::testing::disk_with_sample_table();
    return *disk;
}

} // namespace

/// Seeds the corpus folder, the last argument, with the sound file.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (is_directory(corpus))
        std::ofstream(corpus / "sound", std::ios::binary) << sound_disk().contents(FUZZED_FILE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ksw::testing::SimulatedDisk disk(sound_disk());
    disk.contents(FUZZED_FILE).assign(data, data + size);
    ksw::testing::exercise_sample_table(disk);
    return 0;
}
