// How a user of a folder comes by its journal, and keeps to the file that has the journal's name. The lock is
// on a file, not a name: a desk that opened the name after the file was deleted or replaced would not meet
// it.
#include "platform/tables/storage/folder.h"

#include "platform/tables/format/file_access.h"

namespace ksw::tables {

void Folder::prepare_to_write() {
    if (writable_)
        return;
    // Two users who make it at once both open the one file that the first of them made.
    const std::string name = find(std::string(journal_name)).name;
    require_inside(files_, path_, name);
    auto journal = files_.open(path_of(name), OpenMode::create);
    require_opened_inside(files_, path_, name, *journal);
    const FileIdentity identity = journal->identity();
    release();
    if (journal_ && identity != journal_identity_) {
        // The journal that we read by was deleted or replaced. Whoever still writes under its lock is
        // waited out, so that we never write beside them.
        lock_.take(*journal_, Intent::read);
        lock_.release();
        ++doubts_;
    }
    journal_ = std::move(journal);
    journal_identity_ = identity;
    writable_ = true;
    met_journal_ = true;
}

bool Folder::open_journal() {
    if (journal_)
        return true;
    const FoundName found = find(std::string(journal_name));
    if (found.exists) {
        require_inside(files_, path_, found.name);
        auto journal = files_.open(path_of(found.name), OpenMode::read);
        require_opened_inside(files_, path_, found.name, *journal);
        journal_ = std::move(journal);
        journal_identity_ = journal_->identity();
        met_journal_ = true;
    }
    return found.exists;
}

/// A journal deleted under us is made again, if the folder lets us, since the writers will meet there.
bool Folder::remake_journal() {
    if (!met_journal_)
        return false;
    try {
        prepare_to_write();
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool Folder::journal_still_named() {
    if (files_.identity(journal_->path()) == journal_identity_)
        return true;
    release();
    journal_.reset();
    writable_ = false;
    ++doubts_;
    return false;
}

void Folder::keep_journal() {
    if (!journal_still_named()) {
        throw Error(utf8(path_of(journal_name)) +
                    " was deleted or replaced while this desk held it locked, so another desk may have saved "
                    "meanwhile. Nothing was stored; try again.");
    }
}

} // namespace ksw::tables
