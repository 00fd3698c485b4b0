// What a user is told of a fault in the data folder's files: which file, what is wrong with it in plain
// words, and what mends it. Start-up and every screen say it alike.
#pragma once

#include <QString>

#include <exception>

namespace ksw {

/// For a damaged, missing, unreadable or read-only file, and for a table narrower than the program: the file,
/// the fault and the cure, which depends on the kind of file. Any other fault gives its own `what()`.
QString fault_text(const std::exception& error);

} // namespace ksw
