// A child process that tells its parent, line by line, what it does. What it has said outlives its death.
// Standard C++ and the system's calls, so that the engine's torture runs on every system.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ksw::tools {

/// One line; a word may hold any byte.
using Words = std::vector<std::string>;
using Tell = std::function<void(const Words& words)>;

std::string encode_line(const Words& words);
/// A line without its end.
Words decode_line(std::string_view line);

/// For a process started by `ChildProcess(program, arguments)`: sends one line to the parent, in one piece.
void tell_parent(const Words& words);
/// At once, as a power cut would, and as `ChildProcess::kill` does.
[[noreturn]] void die_at_once();
std::filesystem::path this_program();
/// Throws the system's error, naming the step that failed, for the two system halves.
[[noreturn]] void fail_to_start(int error, std::string_view step = {});

class ChildProcess {
public:
#ifndef _WIN32
    /// A fork that runs `work`. An exception that ends the work is said as "fault" and its text. The parent
    /// must have no threads.
    explicit ChildProcess(const std::function<void(const Tell&)>& work);
#endif
    /// Runs a program whose standard output is the line to the parent. It dies with its parent.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The whole lines that have arrived. Never waits.
    std::vector<Words> listen();
    std::chrono::steady_clock::duration silence() const;
    /// At once, as a power cut would. Its last lines are still to be listened to.
    void kill();
    /// Known once everything has been listened to.
    bool has_ended() const {
        return ended_;
    }
    /// By `kill` or by `die_at_once`.
    bool was_killed() const;
    /// "died of signal 11"; empty when it came to its end.
    std::string mishap() const;

private:
    /// Appends what has arrived, and returns false once the other end is closed and all has been read.
    bool read_more();
    void wait_for_end();

#ifdef _WIN32
    void* process_ = nullptr;
    void* job_ = nullptr;
    void* pipe_ = nullptr;
    unsigned long status_ = 0;
#else
    int process_ = 0, pipe_ = 0, status_ = 0;
#endif
    bool ended_ = false;
    std::string unread_;
    std::chrono::steady_clock::time_point last_heard_ = std::chrono::steady_clock::now();
};

} // namespace ksw::tools
