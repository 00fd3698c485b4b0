// The SMB share that scripts/start-share serves on the loopback address and mounts twice through a FUSE
// client, as two computers would, for the tests that need a real share. Without it they skip, saying why.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace ksw::testing {

struct TestShare {
    /// A new, empty folder of the share as each of the two mounts shows it, and as the server keeps it.
    std::filesystem::path first, second, server;
    /// Why there is no share, for the skip; empty when there is one.
    std::string missing;

    TestShare() {
        namespace fs = std::filesystem;
        const auto variable = [](const char* name, const char* otherwise) {
            const char* value = std::getenv(name);
            return fs::path(value != nullptr && *value != '\0' ? value : otherwise);
        };
        const fs::path mounts = variable("KESTROWE_TEST_SHARE_MOUNTS", "/mnt/kestrowe-share");
        const fs::path served = variable("KESTROWE_TEST_SHARE_SERVER", "/srv/kestrowe-share");
        const fs::path share = "127.0.0.1/kestrowe";
        std::error_code failure;
        for (const fs::path& folder : {mounts / "first" / share, mounts / "second" / share, served}) {
            if (!fs::is_directory(folder, failure)) {
                missing = folder.string() +
                          " is not there: scripts/start-share, run as root, serves and mounts "
                          "the share for these tests";
                return;
            }
        }
        const std::string name = "test-" + std::to_string(std::random_device()());
        first = mounts / "first" / share / name;
        second = mounts / "second" / share / name;
        server = served / name;
        if (!fs::create_directory(first, failure))
            missing = "the share's folder " + first.string() + " cannot be made: " + failure.message();
    }
    ~TestShare() {
        std::error_code ignored;
        if (!server.empty())
            std::filesystem::remove_all(server, ignored);
    }
    TestShare(const TestShare&) = delete;
    TestShare& operator=(const TestShare&) = delete;
};

} // namespace ksw::testing
