// Writes a new file from start to end in large pieces.
#pragma once

#include "platform/tables/format/file_access.h"
#include "platform/tables/format/layout.h"

namespace ksw::tables {

class Appender {
public:
    explicit Appender(File& file) : file_(file) {}

    std::uint64_t size() const { return written_ + buffer_.size(); }
    void add(std::string_view bytes) {
        check_room(file_, size() + bytes.size());
        buffer_ += bytes;
        if (buffer_.size() >= piece_size)
            flush();
    }
    /// Writes out the rest, and then the part of the header that was not known at the start.
    void finish(const Patch& header) {
        flush();
        file_.write(header.offset, header.bytes);
    }

private:
    static constexpr std::size_t piece_size = std::size_t{256} << 10;

    void flush() {
        file_.write(written_, buffer_);
        written_ += buffer_.size();
        buffer_.clear();
    }

    File& file_;
    std::string buffer_;
    std::uint64_t written_ = 0;
};

} // namespace ksw::tables
