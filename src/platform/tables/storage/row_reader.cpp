// The amount read ahead doubles for as long as the reader keeps going straight on.
#include "platform/tables/storage/row_reader.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/format/layout.h"
#include "platform/tables/storage/folder.h"

#include <algorithm>

namespace ksw::tables {
namespace {

constexpr std::size_t most_read_ahead = std::size_t{128} << 10;

} // namespace

void RowReader::read_ahead(RecordNumber record) {
    if (const std::optional<Damaged>& rewritten = table_.rewritten_fault())
        throw *rewritten;
    const std::size_t length = table_.layout().row_length();
    if (version_ != table_.version())
        count_ = 0;
    const auto most = static_cast<std::int64_t>(most_read_ahead / length);
    const std::int64_t ahead = record == first_ + count_ ? std::min(count_ * 2, most) : 1;
    const std::int64_t count = std::max<std::int64_t>(1, std::min(ahead, table_.rows() - record + 1));
    const std::size_t size = static_cast<std::size_t>(count) * length;
    count_ = 0;
    buffer_.resize(std::max(buffer_.size(), size));
    // A file cut under the desk is named as the open names it, with the cure that counts its whole rows.
    if (table_.file().read(table_.layout().row_offset(record), {buffer_.data(), size}) != size)
        throw cut_short(table_.file(), table_.layout(), table_.rows(), table_.folder().path());
    version_ = table_.version();
    first_ = record;
    count_ = count;
}

} // namespace ksw::tables
