// Makes a whole .cdx file from one pass over the rows.
#pragma once

#include "platform/tables/format/moment.h"
#include "platform/tables/index/key_expression.h"
#include "platform/tables/jobs/key_sorter.h"

namespace ksw::tables {

class IndexBuilder {
public:
    IndexBuilder(const Layout& layout, const std::vector<TagSpec>& tags,
                 const std::function<File&()>& scratch);

    /// Every row in turn, deleted ones included.
    void add(std::string_view row);
    /// Stamped with the save that makes it.
    void write_to(File& file, const IndexMoment& moment);

private:
    struct NewTag {
        TagSpec spec;
        KeyExpression key;
        KeySorter sorter;
    };

    std::vector<NewTag> tags_;
    std::uint32_t rows_ = 0;
};

} // namespace ksw::tables
