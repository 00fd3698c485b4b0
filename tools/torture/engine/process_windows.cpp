// Starting a program on Windows, and the pipe between the two.
#ifdef _WIN32

#include "torture/engine/process.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <system_error>
#include <utility>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace ksw::tools {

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

} // namespace ksw::tools

#endif
