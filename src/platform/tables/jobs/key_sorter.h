// Sorts any number of keys in a fixed amount of memory, spilling sorted runs to a scratch file.
#pragma once

#include "platform/tables/index/node.h"

#include <functional>

namespace ksw::tables {

class KeySorter {
public:
    /// `scratch` is asked for the file only if one is needed. Several sorters may share it.
    KeySorter(std::size_t key_length, std::function<File&()> scratch);

    void add(std::string_view key, std::uint32_t record);
    /// Shows all the entries in order, once.
    void drain(const std::function<void(const Entry&)>& visit);

private:
    struct Run {
        std::uint64_t next;
        std::uint64_t end;
        std::string buffer{};
        std::size_t at = 0;
    };

    void sort_held(const std::function<void(std::string_view)>& visit);
    void spill();
    bool fill(Run& run);
    void merge(const std::function<void(std::string_view)>& visit);

    std::size_t item_size_;
    std::function<File&()> scratch_;
    std::string held_;
    std::vector<Run> runs_;
};

} // namespace ksw::tables
