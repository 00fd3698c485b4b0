// Forking or starting a program, and the pipe between the two: POSIX first, then Windows.
#include "torture/engine/process.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <system_error>
#include <utility>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace ksw::tools {
namespace {

[[noreturn]] void fail_to_start(int error, std::string_view step = {}) {
    throw std::system_error(error, std::system_category(),
                            "No process could be started" +
                                (step.empty() ? "" : " (" + std::string(step) + ')'));
}

int hex_digit(char digit) {
    return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
}

} // namespace

std::string encode_line(const Words& words) {
    std::string line;
    for (const std::string& word : words) {
        if (&word != &words.front())
            line += '\t';
        for (const char letter : word) {
            if (letter == '%' || letter == '\t' || letter == '\n' || letter == '\r') {
                constexpr std::string_view digits = "0123456789ABCDEF";
                const auto byte = static_cast<unsigned char>(letter);
                line += {'%', digits[byte >> 4], digits[byte & 15]};
            } else {
                line += letter;
            }
        }
    }
    return line + '\n';
}

Words decode_line(std::string_view line) {
    Words words(1);
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '\t')
            words.emplace_back();
        else if (line[at] != '%' || at + 2 >= line.size())
            words.back() += line[at];
        else {
            words.back() += static_cast<char>(hex_digit(line[at + 1]) << 4 | hex_digit(line[at + 2]));
            at += 2;
        }
    }
    return words;
}

std::vector<Words> ChildProcess::listen() {
    if (!ended_ && !read_more()) {
        wait_for_end();
        ended_ = true;
    }
    std::vector<Words> lines;
    std::size_t start = 0;
    for (std::size_t end = 0; (end = unread_.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(decode_line(std::string_view(unread_).substr(start, end - start)));
    unread_.erase(0, start);
    return lines;
}

std::chrono::steady_clock::duration ChildProcess::silence() const {
    return std::chrono::steady_clock::now() - last_heard_;
}

#ifndef _WIN32

namespace {

constexpr int killed_by = SIGKILL;

void write_whole(int pipe, const std::string& line) {
    if (write(pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        _exit(1);
}

int make_pipe(std::array<int, 2>& ends) {
    std::cout.flush();
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        fail_to_start(errno);
    const int process = fork();
    if (process < 0)
        fail_to_start(errno);
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
    } else {
        close(ends[1]);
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
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if ((process_ = make_pipe(ends)) == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    pipe_ = ends[0];
}

ChildProcess::~ChildProcess() {
    kill();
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
    return size != 0;
}

void ChildProcess::wait_for_end() {
    waitpid(process_, &status_, 0);
}

void ChildProcess::kill() {
    if (!ended_)
        ::kill(process_, killed_by);
}

bool ChildProcess::was_killed() const {
    return WIFSIGNALED(status_) && WTERMSIG(status_) == killed_by;
}

std::string ChildProcess::mishap() const {
    if (WIFSIGNALED(status_))
        return "died of signal " + std::to_string(WTERMSIG(status_));
    return status_ == 0 ? std::string() : "ended with status " + std::to_string(WEXITSTATUS(status_));
}

#else

namespace {

/// What a killed process ends with. Windows has no signals; this is a status that no program gives itself.
constexpr UINT killed_by = 0xDEAD;

void check(BOOL succeeded, std::string_view step) {
    if (!succeeded)
        fail_to_start(static_cast<int>(GetLastError()), step);
}

/// As the C runtime splits a command line again.
std::wstring quoted(const std::wstring& word) {
    if (!word.empty() && word.find_first_of(L" \t\"") == std::wstring::npos)
        return word;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t letter : word) {
        if (letter == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(letter == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted += letter;
        backslashes = 0;
    }
    return quoted.append(2 * backslashes, L'\\') + L'"';
}

HANDLE inheritable(HANDLE handle) {
    HANDLE copy = nullptr;
    check(DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE,
                          DUPLICATE_SAME_ACCESS),
          "DuplicateHandle");
    return copy;
}

} // namespace

void tell_parent(const Words& words) {
    const std::string line = encode_line(words);
    DWORD written = 0;
    if (!WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
                   nullptr) ||
        written != line.size())
        ExitProcess(1);
}

void die_at_once() {
    TerminateProcess(GetCurrentProcess(), killed_by);
    ExitProcess(1);
}

std::filesystem::path this_program() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            fail_to_start(static_cast<int>(GetLastError()), "GetModuleFileName");
        if (length < name.size())
            return name.substr(0, length);
        name.resize(2 * name.size());
    }
}

// The parent has no threads, so the one inheritable handle at a time is the one meant for this child.
ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::wstring command_line = quoted(program.wstring());
    for (const std::string& argument : arguments)
        command_line += L' ' + quoted(std::filesystem::path(argument).wstring());

    HANDLE reading = nullptr, writing = nullptr;
    check(CreatePipe(&reading, &writing, nullptr, 0), "CreatePipe");
    pipe_ = reading;
    const HANDLE child_end = inheritable(writing);
    CloseHandle(writing);
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    const HANDLE child_errors = errors && errors != INVALID_HANDLE_VALUE ? inheritable(errors) : nullptr;

    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = child_end;
    start.hStdError = child_errors;
    PROCESS_INFORMATION started{};
    BOOL made = FALSE;
    DWORD error = 0;
    // Wine without its preloader now and then cannot place a new process's fixed system page, and reports
    // that as an internal error before the program has run; another try succeeds.
    for (int tries = 5; !made && tries > 0 && (tries == 5 || error == ERROR_INTERNAL_ERROR); --tries) {
        made = CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                              nullptr, &start, &started);
        error = GetLastError();
    }
    CloseHandle(child_end);
    if (child_errors)
        CloseHandle(child_errors);
    if (!made) {
        CloseHandle(reading);
        fail_to_start(static_cast<int>(error), "CreateProcess");
    }
    process_ = started.hProcess;

    // The job ends the child when the parent's handle on it closes, however the parent ends.
    job_ = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job_)
        SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    if (job_)
        AssignProcessToJobObject(job_, process_);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
}

ChildProcess::~ChildProcess() {
    kill();
    if (!ended_)
        WaitForSingleObject(process_, INFINITE);
    if (job_)
        CloseHandle(job_);
    CloseHandle(process_);
    CloseHandle(pipe_);
}

bool ChildProcess::read_more() {
    std::array<char, 4096> buffer{};
    for (;;) {
        DWORD waiting = 0, size = 0;
        if (!PeekNamedPipe(pipe_, nullptr, 0, nullptr, &waiting, nullptr))
            return false;
        if (waiting == 0)
            return true;
        if (!ReadFile(pipe_, buffer.data(), std::min<DWORD>(waiting, buffer.size()), &size, nullptr))
            return false;
        unread_.append(buffer.data(), size);
        last_heard_ = std::chrono::steady_clock::now();
    }
}

void ChildProcess::wait_for_end() {
    WaitForSingleObject(process_, INFINITE);
    GetExitCodeProcess(process_, &status_);
}

void ChildProcess::kill() {
    if (!ended_)
        TerminateProcess(process_, killed_by);
}

bool ChildProcess::was_killed() const {
    return status_ == killed_by;
}

std::string ChildProcess::mishap() const {
    if (status_ == 0)
        return {};
    std::array<char, 16> hex{};
    std::snprintf(hex.data(), hex.size(), "0x%lX", status_);
    return std::string("ended with status ") + hex.data();
}

#endif

} // namespace ksw::tools
