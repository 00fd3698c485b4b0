// The frame of a tool that is a set of sub-commands.
#pragma once

#include <algorithm>
#include <charconv>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ksw::tools {

/// What follows the sub-command's name.
using Arguments = std::vector<std::string>;

struct Command {
    std::string_view name;
    std::string_view usage;
    /// Returns the exit status.
    int (*run)(const Arguments& arguments);
};

/// The first word that starts like an option but is not one of those that `usage` names, or empty.
/// A misspelt option would otherwise run the default, which for a torture run is the long one.
inline std::string_view unknown_option(const Arguments& arguments, std::string_view usage) {
    for (const std::string& word : arguments) {
        if (!word.starts_with("--"))
            continue;
        const std::size_t at = usage.find(word);
        const std::size_t end = at + word.size();
        const bool whole =
            at != std::string_view::npos && (end == usage.size() || usage[end] == ' ' || usage[end] == ']');
        if (!whole)
            return word;
    }
    return {};
}

inline int run_command(int argc, char** argv, const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        if (argc < 2 || command.name != argv[1])
            continue;
        const Arguments arguments(argv + 2, argv + argc);
        if (const std::string_view unknown = unknown_option(arguments, command.usage); !unknown.empty()) {
            std::cerr << command.name << ": there is no option " << unknown << ".\nUsage: " << argv[0] << ' '
                      << command.name << ' ' << command.usage << '\n';
            return 2;
        }
        try {
            return command.run(arguments);
        } catch (const std::exception& error) {
            std::cerr << command.name << ": " << error.what() << '\n';
            return 1;
        }
    }
    std::cerr << "Usage:\n";
    for (const Command& command : commands)
        std::cerr << "  " << argv[0] << ' ' << command.name << ' ' << command.usage << '\n';
    return 2;
}

inline bool has_option(const Arguments& arguments, std::string_view name) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

/// The word after `name`; empty without it.
inline std::string text_option(const Arguments& arguments, std::string_view name) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == name)
            return arguments[i + 1];
    }
    return {};
}

/// The number after `name`, as in "--rows 1000".
inline long long number_option(const Arguments& arguments, std::string_view name, long long otherwise) {
    const std::string text = text_option(arguments, name);
    if (text.empty())
        return otherwise;
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(std::string(name) + " takes a whole number, not \"" + text + '"');
    return number;
}

} // namespace ksw::tools
