// The frame of a tool that is a set of sub-commands.
#pragma once

#include <algorithm>
#include <exception>
#include <iostream>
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

inline int run_command(int argc, char** argv, const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        if (argc < 2 || command.name != argv[1])
            continue;
        try {
            return command.run({argv + 2, argv + argc});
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
    return text.empty() ? otherwise : std::stoll(text);
}

} // namespace ksw::tools
