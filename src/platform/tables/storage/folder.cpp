// A commit is: reserve the space, sync the journal, change the files, sync them, mark the journal finished.
// Whoever takes the lock and finds it unfinished does the last three again.
#include "platform/tables/storage/folder.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/mounts.h"

#include <algorithm>
#include <thread>

namespace ksw::tables {
namespace {

constexpr std::chrono::milliseconds retry_pause{5};

} // namespace

std::filesystem::path Folder::path_of(std::string_view name) const {
    return path_ / path_from(name);
}

void Folder::enter(Intent intent) {
    // Before any lock: a lock on a mount that keeps it on this computer would promise what it cannot keep.
    if (!mount_checked_) {
        require_locks_between_computers(files_, path_);
        mount_checked_ = true;
    }
    const bool held_to_write = lock_.held_to_write();
    ++holds_;
    write_holds_ += intent == Intent::write ? 1 : 0;
    try {
        secure();
        // What is read from here on may lead to a write, which must not be made beside a second writer.
        if (intent == Intent::write && held_to_write)
            keep_journal();
    } catch (...) {
        leave(intent);
        throw;
    }
}

void Folder::leave(Intent intent) noexcept {
    --holds_;
    write_holds_ -= intent == Intent::write ? 1 : 0;
    if (holds_ == 0 || (lock_.held_to_write() && write_holds_ == 0))
        release();
}

void Folder::release() noexcept {
    lock_.release();
    secured_ = false;
}

void Folder::pause() {
    if (write_holds_ == 0)
        release();
    std::this_thread::sleep_for(retry_pause);
}

/// Takes the lock that the holds call for, unless it is held, and finishes what a dead writer has left.
void Folder::secure() {
    bool to_write = write_holds_ > 0;
    // A clock that the system keeps in the process's own memory: no call of the kernel, as a seek makes none
    // more for it.
    if (!secured_) {
        if (const auto now = std::chrono::steady_clock::now(); now >= next_look_) {
            ++looks_;
            look_at_journal_ = true;
            next_look_ = now + look_interval_;
        }
    }
    while (!secured_ || (to_write && !lock_.held_to_write())) {
        if (to_write && !lock_.held_to_write()) {
            prepare_to_write();
            release();
        }
        if (!open_journal() && !remake_journal()) {
            // Nobody has ever written here with this engine, so there is no lock to take or counter to trust.
            ++doubts_;
            secured_ = true;
            return;
        }
        // A reader on a pass is checked as often as it queues, which it does at least once in a pass's time:
        // it takes a journal's replacement for a change made that much later.
        if (!lock_.held()) {
            const bool passed = lock_.take(*journal_, to_write ? Intent::write : Intent::read);
            // And at each look, as a reader in a quick series of moves may pass none for a while.
            if ((passed || std::exchange(look_at_journal_, false)) && !journal_still_named())
                continue;
        }
        const JournalHeader header = read_journal_header(*journal_);
        doubts_ += header.offset != header_.offset ? 1 : 0;
        // Read at every hold, and almost always as it was.
        if (header.unfinished_length == 0 && (!finished_ || header.counters != finished_->counters ||
                                              header.checksum != finished_->checksum)) {
            if (finished_ && put_back_since(header)) {
                ++doubts_;
                ++looks_;
            }
            finished_ = header;
        }
        header_ = header;
        if (header_.unfinished_length > 0 && !lock_.held_to_write()) {
            to_write = true;
            continue;
        }
        if (header_.unfinished_length > 0)
            finish_unfinished();
        if (lock_.held_to_write() && !header_.current) {
            add_notice(*journal_, header_);
            files_.sync_folder(path_);
        }
        secured_ = true;
        to_write = write_holds_ > 0;
        if (lock_.held_to_write() && !to_write)
            release();
    }
}

bool Folder::put_back_since(const JournalHeader& header) const {
    bool raised = false;
    for (std::size_t counter = 0; counter < JournalHeader::counter_count; ++counter) {
        const auto moved = static_cast<std::int32_t>(header.counter(counter) - finished_->counter(counter));
        if (moved < 0)
            return true;
        raised = raised || moved > 0;
    }
    return header.checksum != finished_->checksum && !raised;
}

void Folder::finish_unfinished() {
    ++doubts_;
    std::optional<Batch> batch;
    try {
        // Whatever is wrong with it, from a step that cannot be read to one of another moment, the save is
        // one that can only be set aside.
        batch = read_batch(*journal_, header_);
        if (batch)
            check_batch(*journal_, *batch, files_, path_);
    } catch (const Damaged&) {
        if (!set_aside_)
            throw;
        *set_aside_ = keep_copy_of_journal();
        end_journal(*journal_, header_);
        journal_->sync();
        return;
    }
    if (batch) {
        journal_->sync(); // Its writer may have died before doing so.
        apply(*batch, files_, path_);
        end_journal(*journal_, header_, &*batch);
        return;
    }
    end_journal(*journal_, header_);
}

std::string Folder::keep_copy_of_journal() {
    std::string name;
    // A name that a link holds, even one that leads nowhere, is taken: the copy is never written through it.
    for (int number = 1; name.empty() || files_.exists(path_of(name)) || files_.is_link(path_of(name));
         ++number)
        name = std::string(journal_name) + ".set-aside-" + std::to_string(number);
    // Copied piece by piece, so that it takes little memory whatever the journal's length, and with its holes
    // kept as holes. A journal larger than a file of the engine can be is not one that it wrote: the copy
    // then holds the notice, the header, the record of the latest saves and as much of the save as a save can
    // be, not the gigabytes that follow.
    const std::uint64_t size = journal_->size();
    const std::uint64_t kept =
        size <= max_file_size
            ? size
            : std::min(size, header_.body_at() + std::min(header_.unfinished_length, max_save_size));
    auto copy = files_.create_new(path_of(name));
    try {
        constexpr std::size_t piece = std::size_t{1} << 20;
        std::string bytes;
        for (std::uint64_t at = 0; at < kept; at += bytes.size()) {
            bytes = read_exactly(*journal_, at,
                                 static_cast<std::size_t>(std::min<std::uint64_t>(piece, kept - at)));
            if (bytes.find_first_not_of('\0') != std::string::npos)
                copy->write(at, bytes);
        }
        copy->truncate(kept);
        copy->sync();
        // Closed before anything else is done in the folder, as Windows and SMB servers would have it.
        copy.reset();
        files_.sync_folder(path_);
    } catch (const Error&) {
        // A copy cut short would pass for the whole journal.
        const std::filesystem::path path = path_of(name);
        copy.reset();
        try {
            files_.remove(path);
        } catch (const Error&) {
        }
        throw;
    }
    return name;
}

std::optional<std::uint32_t> Folder::latest_save(std::uint32_t mark) {
    if (!secured_)
        secure();
    if (!journal_)
        return std::nullopt;
    const auto saves = read_latest_saves(*journal_, header_);
    return saves ? saves->of(mark) : std::nullopt;
}

void Folder::record_latest_save(Stamp stamp) {
    const Hold hold(*this, Intent::write);
    keep_journal();
    record_save(*journal_, header_, stamp);
}

std::optional<std::string> Folder::set_aside_refused_batch() {
    set_aside_.emplace();
    try {
        const Hold hold(*this, Intent::write);
    } catch (...) {
        set_aside_.reset();
        throw;
    }
    const std::optional<std::string> copy = *set_aside_;
    set_aside_.reset();
    return copy;
}

std::size_t Folder::counter_for(const TableName& table) {
    return checksum(table.base) % JournalHeader::counter_count;
}

void Folder::commit(Batch& batch, const std::set<std::size_t>& counters) {
    secure();
    keep_journal();
    if (header_.checksum == 0)
        files_.sync_folder(path_); // The journal is new, and of no use unless its name survives too.
    read_parts_before(batch);
    const Reserved reserved = reserve_space(batch);
    for (const std::size_t counter : counters)
        header_.raise(counter);
    try {
        begin_journal(*journal_, header_, batch);
    } catch (const Error&) {
        reserved.give_back();
        cancel_commit();
        throw;
    }
    try {
        apply(batch, files_, path_);
        end_journal(*journal_, header_, &batch);
    } catch (const Error&) {
        // The commit is safe in the journal, so it would be wrong to report it as failed. The next read
        // finishes it, or reports what stands in the way.
        ++doubts_;
        secured_ = false;
    }
}

void Folder::cancel_commit() {
    ++doubts_;
    secured_ = false;
    try {
        end_journal(*journal_, header_);
        journal_->sync();
    } catch (const Error& error) {
        throw Error(std::string(error.what()) + " The last change may have been stored all the same.");
    }
}

void Folder::forget_last_batch() {
    secure();
    if (header_.checksum != 0)
        journal_->sync();
}

} // namespace ksw::tables
