// Calls that our engine made on files, made again with nothing around them, on Linux.
#include "bench/engine/contender.h"

#ifdef __linux__

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace ksw::tools {
namespace {

using Kind = FileCalls::Kind;

/// Closes what it holds, also when the floor is given up half made.
struct Handles {
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    // Slots still at -1 belong to files that were not opened, such as those that are looked up by
    // name.
    ~Handles() {
        for (const int handle : open)
            if (handle >= 0)
                ::close(handle);
    }
    std::vector<int> open;
};

class Calls final : public BareCalls {
public:
    // The work that is not to be timed happens here: refusing what cannot be replayed, opening the
    // files and sizing the buffer. When this throws, handles_ is already a complete member, so its
    // destructor closes the files opened up to then.
    explicit Calls(FileCalls calls) : calls_(std::move(calls)) {
        if (!calls_.others.empty())
            throw std::runtime_error("The floor would have to " + calls_.others.front() + ".");
        handles_.open.assign(calls_.files.size(), -1);
        std::size_t longest = 0;
        for (const FileCalls::Call& call : calls_.calls) {
            // The handles are opened for reading, and the system grants a write lock only on a
            // handle that is open for writing, so such a call is refused at once.
            if (call.kind == Kind::lock_exclusive)
                throw std::runtime_error("The floor would have to lock " + name(call) + " to write.");
            // The engine's handles, like these, are each a lock owner of their own.
            int& handle = handles_.open[call.file];
            if (call.kind != Kind::look_up && handle < 0 &&
                (handle = ::open(name(call).c_str(), O_RDONLY | O_CLOEXEC)) < 0)
                fail("open", call);
            if (call.kind == Kind::read)
                longest = std::max<std::size_t>(longest, call.length);
        }
        // One buffer fits the longest read, so the timed reads need not allocate: reads of 512 and
        // 4096 bytes share 4096.
        buffer_.resize(longest);
    }

    void run() override {
        struct stat facts {};
        for (const FileCalls::Call& call : calls_.calls) {
            const int handle = handles_.open[call.file];
            switch (call.kind) {
            case Kind::lock_shared:
            case Kind::lock_exclusive:
            case Kind::unlock:
                lock(handle, call);
                break;
            case Kind::read:
                read(handle, call);
                break;
            case Kind::measure:
                if (::fstat(handle, &facts) != 0)
                    fail("measure", call);
                break;
            case Kind::look_up:
                // The path is used in place, since name() would build a string for the call inside
                // the timed stretch.
                if (::stat(calls_.files[call.file].c_str(), &facts) != 0)
                    fail("look up", call);
                break;
            }
        }
    }

private:
    std::string name(const FileCalls::Call& call) const { return calls_.files[call.file].string(); }

    [[noreturn]] void fail(const char* action, const FileCalls::Call& call) const {
        throw std::runtime_error(std::string("The floor could not ") + action + " " + name(call) + ": " +
                                 std::strerror(errno));
    }

    void lock(int handle, const FileCalls::Call& call) const {
        // Zeroing the request matters: open file description locks demand that l_pid be 0. The
        // lock then belongs to this handle, not to the process, and a conflicting one fails at
        // once instead of waiting.
        struct flock request {};
        request.l_type = call.kind == Kind::unlock ? F_UNLCK : F_RDLCK;
        request.l_whence = SEEK_SET;
        request.l_start = static_cast<off_t>(call.offset);
        request.l_len = static_cast<off_t>(call.length);
        if (::fcntl(handle, F_OFD_SETLK, &request) != 0)
            fail("lock", call);
    }

    /// As the engine reads: on until the buffer is full or the file ends.
    void read(int handle, const FileCalls::Call& call) {
        // A read of 512 bytes at offset 1024 that yields 200 goes on with 312 bytes at 1224. A
        // length of 0 makes no call.
        for (std::size_t done = 0; done < call.length;) {
            const ssize_t count =
                ::pread(handle, &buffer_[done], call.length - done, static_cast<off_t>(call.offset + done));
            if (count < 0)
                fail("read", call);
            if (count == 0)
                break;
            done += static_cast<std::size_t>(count);
        }
    }

    FileCalls calls_;
    Handles handles_;
    std::string buffer_;
};

} // namespace

std::unique_ptr<BareCalls> bare_calls(FileCalls calls) {
    return std::make_unique<Calls>(std::move(calls));
}

} // namespace ksw::tools

#else

namespace ksw::tools {

// Without a floor, measure() skips the third turn and its line of output.
std::unique_ptr<BareCalls> bare_calls(FileCalls) {
    return nullptr;
}

} // namespace ksw::tools

#endif
