// The two ways in which the engine says no: a refusal that the user can act on, and an error.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace ksw::tables {

/// Damage, a failed read or write, or a misuse. `what()` is UTF-8 and names the file and the fault.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that does not hold what its format demands: the damage of a disk, a copy or another program.
/// `file()` is its path in UTF-8, so that a message can say which file it is and how to mend it.
class Damaged : public Error {
public:
    /// What mends it: what the kind of file suggests, what `what()` says, or `kestrowe-setup repair`, which
    /// `what()` then names.
    enum class Mend { by_kind, named, repair };

    Damaged(std::string file, const std::string& what, bool names_cure = false)
        : Error(what), file_(std::move(file)), mend_(names_cure ? Mend::named : Mend::by_kind) {}
    Damaged(std::string file, const std::string& what, Mend mend)
        : Error(what), file_(std::move(file)), mend_(mend) {}
    const std::string& file() const { return file_; }
    /// Whether `what()` already says what mends it, where the kind of file alone would say it wrongly.
    bool names_cure() const { return mend_ != Mend::by_kind; }
    Mend mend() const { return mend_; }

private:
    std::string file_;
    Mend mend_ = Mend::by_kind;
};

/// A file that could not be found, opened, read or written: missing, not permitted, read-only, or on a
/// failing disk. `file()` is its path in UTF-8 and `reason()` the system's, so that a message can name the
/// cure.
class FileFault : public Error {
public:
    FileFault(std::string file, std::error_code reason, const std::string& what)
        : Error(what), file_(std::move(file)), reason_(reason) {}
    const std::string& file() const { return file_; }
    std::error_code reason() const { return reason_; }

private:
    std::string file_;
    std::error_code reason_;
};

/// A file in a format that a newer Kestrowe writes, which this one does not know and leaves as it is. What
/// mends it is that version of the program, not a backup. `file()` is its path in UTF-8.
class WrittenByNewer : public Error {
public:
    WrittenByNewer(std::string file, const std::string& what) : Error(what), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

/// A table could not be opened or rebuilt because somebody else has it.
class InUse : public Error {
public:
    using Error::Error;
};

enum class Refusal {
    none,
    locked,             ///< Another user holds the row or the table.
    changed_by_another, ///< A changed field was also changed, or its row deleted, since it was read.
    too_large,          ///< A number, or a text, does not fit its field.
};

/// The answer to a write or a lock. True when it was done; after a refusal nothing was stored.
struct [[nodiscard]] Outcome {
    Refusal refusal = Refusal::none;
    std::string table{};
    std::string field{}; ///< Empty when the refusal is about the whole row.

    explicit operator bool() const { return refusal == Refusal::none; }
};

} // namespace ksw::tables
