// Forking or starting a program on POSIX, and the pipe between the two.
#ifndef _WIN32

#include "torture/engine/process.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace ksw::tools {

namespace {

constexpr int killed_by = SIGKILL;

void write_whole(int pipe, const std::string& line) {
    // The line goes out in a single write; if not all of it was taken, the child ends with status
    // 1 rather than go on unheard.
    if (write(pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        _exit(1);
}

int make_pipe(std::array<int, 2>& ends) {
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::cout.flush();
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        fail_to_start(errno);
    const int process = fork();
    if (process < 0)
        fail_to_start(errno);
    if (process == 0) {
        // The kernel keeps this setting across `execv`, so it also holds for a started program.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
    } else {
        // While the parent held a writing end itself, `read_more` would never see the end of the
        // pipe.
        close(ends[1]);
        // Lets `read` return -1 when nothing is waiting, so that `listen` doesn't block.
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
    }
    return process;
}

} // namespace

void tell_parent(const Words& words) {
    write_whole(STDOUT_FILENO, encode_line(words));
}

void die_at_once() {
    std::raise(killed_by);
    _exit(1);
}

std::filesystem::path this_program() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

ChildProcess::ChildProcess(const std::function<void(const Tell&)>& work) {
    std::array<int, 2> ends{};
    if ((process_ = make_pipe(ends)) == 0) {
        const Tell tell = [pipe = ends[1]](const Words& words) { write_whole(pipe, encode_line(words)); };
        try {
            work(tell);
        } catch (const std::exception& error) {
            // The child still leaves with status 0 after this, so `mishap` stays empty and the
            // "fault" line is the only sign.
            tell({"fault", error.what()});
        }
        // What the parent had made before the fork is the parent's to clear away.
        _exit(0);
    }
    pipe_ = ends[0];
}

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into `words`, which must not change from here until `execv`.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if ((process_ = make_pipe(ends)) == 0) {
        // The copy made by `dup2` doesn't inherit O_CLOEXEC, so standard output stays open in the
        // new program while both original ends close.
        dup2(ends[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        // Reached only if `execv` failed; the parent then reads "ended with status 127".
        _exit(127);
    }
    pipe_ = ends[0];
}

ChildProcess::~ChildProcess() {
    kill();
    // Collects the killed child so that no zombie remains; after `ended_` that has already been
    // done.
    if (!ended_)
        waitpid(process_, nullptr, 0);
    close(pipe_);
}

bool ChildProcess::read_more() {
    std::array<char, 4096> buffer{};
    ssize_t size = 0;
    while ((size = read(pipe_, buffer.data(), buffer.size())) > 0) {
        unread_.append(buffer.data(), size);
        last_heard_ = std::chrono::steady_clock::now();
    }
    // Zero means that every writing end is closed; -1 means that the pipe is merely empty for now.
    return size != 0;
}

void ChildProcess::wait_for_end() {
    waitpid(process_, &status_, 0);
}

void ChildProcess::kill() {
    // Once the child has been waited for, its number may belong to another process.
    if (!ended_)
        ::kill(process_, killed_by);
}

bool ChildProcess::was_killed() const {
    return WIFSIGNALED(status_) && WTERMSIG(status_) == killed_by;
}

std::string ChildProcess::mishap() const {
    // Until the child has been waited for, `status_` is 0, which reads here as no mishap.
    if (WIFSIGNALED(status_))
        return "died of signal " + std::to_string(WTERMSIG(status_));
    return status_ == 0 ? std::string() : "ended with status " + std::to_string(WEXITSTATUS(status_));
}

} // namespace ksw::tools

#endif
