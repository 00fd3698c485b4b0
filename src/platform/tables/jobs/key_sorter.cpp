// An item is the key and then the record number, big-endian, so that items sort as plain bytes.
#include "platform/tables/jobs/key_sorter.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"

#include <algorithm>
#include <queue>

namespace ksw::tables {
namespace {

// With a key of 10 bytes an item takes 14, so 74,898 items are held and the next one spills them
// first.
constexpr std::size_t run_size = std::size_t{1} << 20;
constexpr std::size_t items_per_read = 512;
constexpr std::size_t record_size = 4;

} // namespace

KeySorter::KeySorter(std::size_t key_length, std::function<File&()> scratch)
    : item_size_(key_length + record_size), scratch_(std::move(scratch)) {}

// The key must have exactly `key_length` bytes, since items are told apart by position alone.
// Equal keys come out by ascending record number: "AB" with record 258 is held as the bytes 41 42
// 00 00 01 02.
void KeySorter::add(std::string_view key, std::uint32_t record) {
    if (held_.size() + item_size_ > run_size)
        spill();
    held_ += key;
    held_ += be_bytes(record_size, record);
}

void KeySorter::drain(const std::function<void(const Entry&)>& visit) {
    const std::size_t key_length = item_size_ - record_size;
    const auto show = [&](std::string_view item) {
        visit(
            {item.substr(0, key_length), static_cast<std::int64_t>(load_be(item, key_length, record_size))});
    };
    // Without a spilled run the scratch file is never asked for. Otherwise the items still held
    // become the last run, so that `merge` has only runs to read.
    if (runs_.empty()) {
        sort_held(show);
        return;
    }
    spill();
    merge(show);
}

void KeySorter::sort_held(const std::function<void(std::string_view)>& visit) {
    // The leading bytes, as a number, settle most comparisons without a look at the items.
    std::vector<std::pair<std::uint64_t, std::string_view>> items;
    items.reserve(held_.size() / item_size_);
    // A key of one byte makes an item of five, hence the `min`. Items whose leading bytes are
    // equal are compared in full.
    for (std::size_t at = 0; at < held_.size(); at += item_size_)
        items.emplace_back(load_be(held_, at, std::min<std::size_t>(8, item_size_)),
                           std::string_view(held_).substr(at, item_size_));
    std::sort(items.begin(), items.end());
    for (const auto& [leading, item] : items)
        visit(item);
    // The views handed to `visit` point into `held_`, so it is emptied only after the last of
    // them.
    held_.clear();
}

void KeySorter::spill() {
    std::string sorted;
    sorted.reserve(held_.size());
    sort_held([&sorted](std::string_view item) { sorted += item; });
    File& file = scratch_();
    // Runs go at the end of the file, so sorters that share it can spill in turn; each remembers
    // where its own runs lie.
    const std::uint64_t start = file.size();
    file.write(start, sorted);
    runs_.push_back({start, start + sorted.size()});
}

/// Whether the run has another item, which then lies at `at`.
bool KeySorter::fill(Run& run) {
    // The buffer is replaced only once it is used up, and always with whole items: a run of 1000
    // is read as 512 and then 488.
    if (run.at == run.buffer.size() && run.next < run.end) {
        run.buffer = read_exactly(scratch_(), run.next,
                                  std::min<std::uint64_t>(run.end - run.next, items_per_read * item_size_));
        run.next += run.buffer.size();
        run.at = 0;
    }
    return run.at < run.buffer.size();
}

void KeySorter::merge(const std::function<void(std::string_view)>& visit) {
    const auto head = [this](const Run* run) { return std::string_view(&run->buffer[run->at], item_size_); };
    const auto later = [&head](const Run* a, const Run* b) { return head(a) > head(b); };
    std::priority_queue<Run*, std::vector<Run*>, decltype(later)> queue(later);
    for (Run& run : runs_) {
        if (fill(run))
            queue.push(&run);
    }
    while (!queue.empty()) {
        Run* run = queue.top();
        // The run leaves the queue before `at` moves, because the queue orders runs by the item at
        // `at`. The item is shown before `fill`, which may replace the buffer it lies in.
        queue.pop();
        visit(head(run));
        run->at += item_size_;
        if (fill(*run))
            queue.push(run);
    }
    runs_.clear();
}

} // namespace ksw::tables
