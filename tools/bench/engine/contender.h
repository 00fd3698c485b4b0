// The same table and the same five jobs, for our engine and for the reference.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ksw::tools {

/// A 48-character key, a status letter, and twelve texts that fill the row to about 3 KB.
struct SampleRows {
    static constexpr int key_width = 48;
    static constexpr int text_count = 12;
    static constexpr int text_width = 245;

    /// Names and a date, in no order, and different for every number.
    static std::string key(std::int64_t number);
    static std::string status(std::int64_t number) { return number % 7 == 0 ? "O" : "C"; }
    static std::string text(std::int64_t number) {
        return std::string(text_width, static_cast<char>('a' + number % 26));
    }
};

/// The reading jobs return a figure made from what they read, on which the two must agree.
class Contender {
public:
    virtual ~Contender() = default;

    virtual void drop_index() = 0;
    virtual void build_index() = 0;
    /// Each key under a lock of its own, reading the row's last text.
    virtual std::int64_t seek(const std::vector<std::string>& keys) = 0;
    virtual std::int64_t walk() = 0;
    virtual std::int64_t scan() = 0;
    /// Each in a durable commit of its own.
    virtual void change_key(std::int64_t row, const std::string& key) = 0;
};

/// A figure that depends on the texts and on their order.
inline std::int64_t digest(std::int64_t so_far, const char* text) {
    return (so_far * 31 + *text) % 1'000'000'007;
}

/// The calls that our engine made on files, in order, kept small since there are some for every seek.
struct FileCalls {
    enum class Kind : std::uint8_t { lock_shared, lock_exclusive, unlock, read, measure, look_up };
    struct Call {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        /// In `files`: one of the engine's handles, or for `look_up` a name.
        std::uint16_t file = 0;
        Kind kind = Kind::read;
    };

    std::vector<Call> calls;
    std::vector<std::filesystem::path> files;
    /// Calls of every other kind, which a floor would not make.
    std::vector<std::string> others;
};

/// The same calls made bare, on handles of their own: what the engine's work cannot go below.
class BareCalls {
public:
    virtual ~BareCalls() = default;
    virtual void run() = 0;
};

std::unique_ptr<Contender> our_engine(const std::filesystem::path& folder, std::int64_t rows);
std::unique_ptr<Contender> sqlite_reference(const std::filesystem::path& folder, std::int64_t rows);

/// The calls on files of our engine's seeks of these keys, with its caches warm: a user of its own opens the
/// table in the folder, seeks them all once, and records while it seeks them again.
FileCalls calls_of_warm_seeks(const std::filesystem::path& folder, const std::vector<std::string>& keys);
/// None where the system's calls are not known here. Throws for a call that it cannot make.
std::unique_ptr<BareCalls> bare_calls(FileCalls calls);

} // namespace ksw::tools
