// The lines between a parent and its child process; the system halves are process_posix.cpp and
// process_windows.cpp.
#include "torture/engine/process.h"

#include <system_error>

namespace ksw::tools {

void fail_to_start(int error, std::string_view step) {
    throw std::system_error(error, std::system_category(),
                            "No process could be started" +
                                (step.empty() ? "" : " (" + std::string(step) + ')'));
}

namespace {

// Setting bit 0x20 folds capitals onto small letters, so 'A' and 'a' both give 10.
int hex_digit(char digit) {
    return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
}

} // namespace

// A raw tab parts two words and a raw newline ends the line, so both are escaped inside a word, as
// is '%' itself: a tab in a word becomes %09.
std::string encode_line(const Words& words) {
    std::string line;
    for (const std::string& word : words) {
        if (&word != &words.front())
            line += '\t';
        for (const char letter : word) {
            if (letter == '%' || letter == '\t' || letter == '\n' || letter == '\r') {
                constexpr std::string_view digits = "0123456789ABCDEF";
                // Where char is signed, a byte above 127 would be negative without this cast and
                // index outside `digits`.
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
    // Begins with one word, so an empty line gives a single empty word. A '%' with fewer than two
    // characters after it is kept as it stands.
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
    // `ended_` is set only after the pipe is drained and the child waited for, so from then on
    // `status_` is final.
    if (!ended_ && !read_more()) {
        wait_for_end();
        ended_ = true;
    }
    std::vector<Words> lines;
    std::size_t start = 0;
    for (std::size_t end = 0; (end = unread_.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(decode_line(std::string_view(unread_).substr(start, end - start)));
    // A last piece without its newline stays here until a later call completes it.
    unread_.erase(0, start);
    return lines;
}

std::chrono::steady_clock::duration ChildProcess::silence() const {
    return std::chrono::steady_clock::now() - last_heard_;
}

} // namespace ksw::tools
