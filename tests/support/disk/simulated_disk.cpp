// Each file has its bytes as programs see them, its bytes as last synced, and the writes in between.
#include "support/disk/simulated_disk.h"

#include "platform/tables/outcome.h"

#include <algorithm>

namespace ksw::testing {

using tables::ByteRange;
using tables::Error;
using tables::LockKind;
using tables::OpenMode;

// Keeps files in memory twice over, as programs see them and as last synced, for the names as well
// as for the bytes. A name leads to a shared inode, which an open handle also holds, so the bytes
// outlive a rename or removal of the name. Changes apply at once to the visible side and queue up;
// `sync` settles an inode's bytes, `sync_folder` the names, and `cut_power` decides by chance what
// becomes of the rest. `enter` counts calls and may refuse them by throwing.
class SimulatedDisk::Handle final : public tables::File {
public:
    Handle(SimulatedDisk& disk, const Path& path) : File(path), disk_(disk), inode_(disk.names_.at(path)) {}
    // Closing a handle frees its own locks only; other handles on the inode keep theirs.
    ~Handle() override {
        std::erase_if(inode_->locks, [this](const Lock& lock) { return lock.owner == this; });
    }

    std::size_t read(std::uint64_t offset, std::span<char> buffer) override {
        disk_.enter(Call::look, path());
        // The check is needed because `copy` throws for an offset past the end. A read that
        // crosses the end returns fewer bytes than asked.
        return offset < inode_->bytes.size() ? inode_->bytes.copy(buffer.data(), buffer.size(), offset) : 0;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        try {
            disk_.enter(Call::change, path());
        } catch (const Error&) {
            // Rounded down: a failed write of 7 bytes leaves 3.
            record({offset, std::string(bytes.substr(0, bytes.size() / 2))});
            throw;
        }
        // Only bytes past the end count: 20 bytes at 90 in a file of 100 grow it by 10. Taking the
        // maximum first keeps the unsigned difference from wrapping when the write lies inside the
        // file.
        const std::uint64_t growth =
            std::max(offset + bytes.size(), inode_->bytes.size()) - inode_->bytes.size();
        if (growth > disk_.free_space)
            throw Error("Cannot write to " + path().string() + ": the disk is full.");
        disk_.free_space -= growth;
        record({offset, std::string(bytes)});
    }

    std::uint64_t size() override {
        disk_.enter(Call::look, path());
        return inode_->bytes.size();
    }

    void truncate(std::uint64_t size) override {
        disk_.enter(Call::change, path());
        record({size, std::nullopt});
    }

    void sync() override {
        disk_.enter(Call::sync, path());
        // Comes after `enter`, so a sync that does nothing is still counted and can still fail.
        if (disk_.ignores_sync)
            return;
        // Covers the writes of every handle on this inode, not only of this one.
        inode_->synced = inode_->bytes;
        inode_->unsynced.clear();
    }

    bool try_lock(ByteRange range, LockKind kind) override {
        disk_.enter(Call::lock, path());
        for (const Lock& lock : inode_->locks) {
            const bool overlaps = lock.range.offset < range.offset + range.length &&
                                  range.offset < lock.range.offset + lock.range.length;
            // Two shared locks may overlap; any other pair of different handles clashes. Ranges
            // that merely touch, such as 0 to 10 and 10 to 15, do not overlap.
            if (overlaps && lock.owner != this && (kind == LockKind::exclusive || lock.kind != kind))
                return false;
        }
        // Replaces this handle's lock at the same offset, which is how a shared lock becomes
        // exclusive. A refusal above has left the old one in place.
        drop(range);
        inode_->locks.push_back({this, range, kind});
        return true;
    }

    void unlock(ByteRange range) noexcept override {
        // Does not go through `enter`, whose exception would end the program here.
        ++disk_.calls;
        drop(range);
    }

private:
    void record(Write write) {
        write.apply_to(inode_->bytes);
        inode_->unsynced.push_back(std::move(write));
    }

    tables::FileIdentity identity() override {
        disk_.enter(Call::look, path());
        return identity_of(*inode_);
    }

    void drop(ByteRange range) {
        std::erase_if(inode_->locks, [&](const Lock& lock) {
            // Matched by offset alone; the length plays no part.
            return lock.owner == this && lock.range.offset == range.offset;
        });
    }

    SimulatedDisk& disk_;
    std::shared_ptr<Inode> inode_;
};

void SimulatedDisk::Write::apply_to(std::string& file) const {
    if (!bytes) {
        // An absent value cuts or lengthens the file, while an empty string changes nothing, even
        // past the end. Writing 5 bytes at 20 in a file of 10 makes it 25 long, with zeros
        // between.
        file.resize(offset);
    } else if (!bytes->empty()) {
        file.resize(std::max(file.size(), offset + bytes->size()));
        bytes->copy(&file[offset], bytes->size());
    }
}

SimulatedDisk::SimulatedDisk(const SimulatedDisk& other)
    : FileSystem(other), names_(other.names_), synced_names_(other.synced_names_),
      unsynced_names_(other.unsynced_names_) {
    // One inode may stand under several names and in all three collections. The map gives it a
    // single copy, so that a later sync in the new disk still reaches the same file by each way.
    std::map<std::shared_ptr<Inode>, std::shared_ptr<Inode>> copies;
    const auto detach = [&copies](Names& names) {
        for (auto& [name, inode] : names) {
            auto& copy = copies[inode];
            // A null inode stays null, since it marks a name as taken away.
            if (inode && !copy)
                copy = std::make_shared<Inode>(Inode{inode->bytes, inode->synced, inode->unsynced, {}});
            inode = copy;
        }
    };
    detach(names_);
    detach(synced_names_);
    std::for_each(unsynced_names_.begin(), unsynced_names_.end(), detach);
}

void SimulatedDisk::cut_power(std::mt19937& random) {
    // Taken in the order they were made. A rename is one change with both names, so it is kept or
    // lost as a whole.
    for (const Names& change : unsynced_names_) {
        if (random() % 2 == 0)
            apply(change, synced_names_);
    }
    unsynced_names_.clear();
    // Comes before the bytes are settled: a file whose new name was lost is gone, whatever was
    // written to it.
    names_ = synced_names_;
    for (auto& [name, inode] : names_) {
        for (Write& write : inode->unsynced) {
            // 0 keeps the start of a write, 1 its end, 2 all of it and 3 nothing. For 10 bytes at
            // 100 torn at 4, 0 leaves 4 bytes at 100, and 1 leaves 6 at 104. A cutting off is not
            // torn, only kept or lost.
            const auto fate = random() % 4;
            if (fate <= 1 && write.bytes) {
                const std::size_t tear = random() % (write.bytes->size() + 1);
                write = fate == 0 ? Write{write.offset, write.bytes->substr(0, tear)}
                                  : Write{write.offset + tear, write.bytes->substr(tear)};
            }
            if (fate != 3)
                write.apply_to(inode->synced);
        }
        inode->unsynced.clear();
        inode->bytes = inode->synced;
    }
}

void SimulatedDisk::enter(Call call, const Path& path) {
    ++calls;
    if (fails && fails(call))
        throw Error("Cannot reach " + path.string() + ": the disk has failed.");
    if (read_only && call == Call::change)
        throw Error("Cannot write to " + path.string() + ": the disk is read-only.");
}

void SimulatedDisk::apply(const Names& change, Names& names) {
    for (const auto& [name, inode] : change) {
        if (inode)
            names[name] = inode;
        else
            names.erase(name);
    }
}

void SimulatedDisk::change_names(Names change) {
    apply(change, names_);
    unsynced_names_.push_back(std::move(change));
}

std::unique_ptr<tables::File> SimulatedDisk::open(const Path& file, OpenMode mode) {
    // Creating a file that exists opens it with its bytes untouched.
    const bool creates = mode == OpenMode::create && !names_.contains(file);
    // On a read-only disk, opening for anything but reading is already refused here.
    enter(creates || (read_only && mode != OpenMode::read) ? Call::change : Call::look, file);
    if (creates)
        change_names({{file, std::make_shared<Inode>()}});
    if (!names_.contains(file))
        throw Error("Cannot open " + file.string() + ": there is no such file.");
    return std::make_unique<Handle>(*this, file);
}

std::optional<tables::FileIdentity> SimulatedDisk::identity(const Path& file) {
    enter(Call::look, file);
    const auto found = names_.find(file);
    return found == names_.end() ? std::nullopt : std::optional(identity_of(*found->second));
}

// Folders are not modelled: whatever has no extension is taken for one that exists.
bool SimulatedDisk::exists(const Path& path) {
    enter(Call::look, path);
    return !path.has_extension() || names_.contains(path);
}

std::vector<SimulatedDisk::Path> SimulatedDisk::list(const Path& folder) {
    enter(Call::look, folder);
    std::vector<Path> found;
    for (const auto& [name, inode] : names_) {
        // Holds only for names directly in the folder: `data/a.dbf` is in `data`, `data/b/a.dbf`
        // is not.
        if (name == folder / name.filename())
            found.push_back(name.filename());
    }
    return found;
}

void SimulatedDisk::rename(const Path& from, const Path& to) {
    enter(Call::change, to);
    // `at` throws for an unknown name before anything has changed.
    change_names({{from, nullptr}, {to, names_.at(from)}});
}

void SimulatedDisk::remove(const Path& file) {
    enter(Call::change, file);
    change_names({{file, nullptr}});
}

void SimulatedDisk::create_folder(const Path& folder) {
    enter(Call::look, folder);
}

void SimulatedDisk::sync_folder(const Path& folder) {
    enter(Call::sync, folder);
    const auto elsewhere = [&folder](const Names& change) {
        return change.begin()->first.parent_path() != folder;
    };
    // Stable, because the changes must reach the synced names in the order they were made: a file
    // created and then removed would otherwise come back.
    const auto here = std::stable_partition(unsynced_names_.begin(), unsynced_names_.end(), elsewhere);
    std::for_each(here, unsynced_names_.end(), [this](const Names& change) { apply(change, synced_names_); });
    unsynced_names_.erase(here, unsynced_names_.end());
}

} // namespace ksw::testing
