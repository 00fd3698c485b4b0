// What a user is told of a fault in the data folder's files: which file, what is wrong with it in plain
// words, and what mends it. Start-up and every screen say it alike.
#pragma once

#include <QString>

#include <exception>

namespace ksw {

/// For a damaged, missing, unreadable or read-only file, and for a table narrower than the program: the file,
/// the fault and the cure, which depends on the kind of file. Any other fault gives its own `what()`.
/// Where the cure is a command of kestrowe-setup that needs every desk closed, the words say so.
QString fault_text(const std::exception& error);

/// As `fault_text`, for a desk where something may have been typed: where the cure needs every desk closed,
/// the words also say how to keep what was typed, which closing the desk does not keep.
QString fault_text_at_desk(const std::exception& error);

} // namespace ksw
