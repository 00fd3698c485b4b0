// The folder is locked only for the start and the swap; in between, other tables are free to be used.
#include "platform/tables/jobs/replacement.h"

#include "platform/tables/format/file_access.h"

namespace ksw::tables {
namespace {

const std::string aside = ".tmp";

} // namespace

Replacement::Replacement(Database& database, std::string_view table)
    : folder_(Session::of(database).folder), name_(table) {
    if (Session::of(database).find_open(name_))
        throw InUse(utf8(folder_.path_of(name_.rows)) + " is in use.");
    folder_.files().create_folder(folder_.path());
    require_inside(folder_.files(), folder_.path(), folder_.find(name_.rows).name);
    folder_.prepare_to_write();
    const Folder::Hold hold(folder_, Intent::read);
    // Were the last swap done again after a power cut, it would take our half-built files for its own.
    folder_.forget_last_batch();
    claim();
    if (claim_) {
        const std::string start = read_exactly(*claim_, 0, TableMoment::offset + TableMoment::size);
        if (start.front() == '\x30')
            before_ = TableMoment::decode(std::string_view(start).substr(TableMoment::offset));
    }
    if (before_ && before_->at_last_save())
        throw saves_run_out(claim_->path(), folder_.path());
    moment_ = before_.value_or(TableMoment{}).next();
}

Replacement::~Replacement() {
    discard(std::move(scratch_));
    for (NewFile& made : new_files_)
        discard(std::move(made.file));
}

void Replacement::claim() {
    if (const FoundName found = folder_.find(name_.rows); found.exists) {
        auto file = folder_.files().open(folder_.path_of(found.name), OpenMode::update);
        TableLocks::take_door(*file, LockKind::exclusive);
        claim_ = std::move(file);
    }
}

Table& Replacement::open_old(bool with_index, bool checking) {
    const Folder::Hold hold(folder_, Intent::write);
    claim_.reset();
    old_ = open_table(folder_, name_, {.with_index = with_index, .checking = checking});
    old_->locks().open_exclusively(this);
    return *old_;
}

std::unique_ptr<File> Replacement::open_aside(const std::string& file_name) {
    const Folder::Hold hold(folder_, Intent::read);
    // The folders on the way must lie inside; the name itself is made anew below, whatever stands there.
    if (const std::string within = std::filesystem::path(file_name).parent_path().generic_string();
        !within.empty())
        require_inside(folder_.files(), folder_.path(), within);
    const auto path = folder_.path_of(file_name + aside);
    if (!folder_.files().exists(path.parent_path())) {
        folder_.files().create_folder(path.parent_path());
        folder_.files().sync_folder(path.parent_path().parent_path());
    }
    // A file aside that another maker of the same table holds is in use; one left behind is made anew.
    if (FileSystem& files = folder_.files(); files.exists(path) && !files.is_link(path))
        TableLocks::take_door(*files.open(path, OpenMode::update), LockKind::exclusive);
    // Made new, never through what stands under that name: a link or a second name of another file there
    // would carry the table's bytes and its mode out of the folder.
    auto file = folder_.files().create_new(path);
    // A table that does not exist yet has no door of its own to keep a second maker out.
    TableLocks::take_door(*file, LockKind::exclusive);
    return file;
}

File& Replacement::create(const std::string& file_name) {
    const std::string target = folder_.find(file_name).name;
    new_files_.push_back({target, open_aside(target)});
    return *new_files_.back().file;
}

File& Replacement::scratch() {
    if (!scratch_)
        scratch_ = open_aside(folder_.find(name_.base + ".keys").name);
    return *scratch_;
}

void Replacement::discard(std::unique_ptr<File> file) noexcept {
    try {
        if (!file)
            return;
        // A file is removed only once closed, which Windows and an SMB server require.
        const std::filesystem::path path = file->path();
        file.reset();
        folder_.files().remove(path);
    } catch (const Error&) {
        // Nothing reads a leftover, and the next job on this table uses it again.
    }
}

void Replacement::remove(const std::string& file_name) {
    if (const FoundName found = folder_.find(file_name); found.exists)
        batch_.removals.push_back(found.name);
}

void Replacement::patch(const std::string& file_name, Patch patch) {
    batch_.write(folder_.find(file_name).name, nullptr, std::move(patch));
}

void Replacement::swap() {
    for (const NewFile& made : new_files_)
        made.file->sync();
    const Folder::Hold hold(folder_, Intent::write);
    // Before the moment of the swap, each name aside must still lead to the file that was built there: a link
    // or another file put in its place would be swapped in as the table's own.
    for (const NewFile& made : new_files_) {
        const auto path = made.file->path();
        if (folder_.files().is_link(path) || folder_.files().identity(path) != made.file->identity())
            throw FileFault(utf8(path), std::make_error_code(std::errc::file_exists),
                            utf8(path) +
                                " was replaced by a link or another file while Kestrowe built it; "
                                "nothing was written through it, and the table is as it was. Remove " +
                                utf8(path) + ", and try again.");
    }
    if (!claim_ && !old_)
        claim();
    const bool is_new = !claim_ && !old_;
    if (!is_new && !new_files_.empty())
        folder_.files().sync_folder(new_files_.front().file->path().parent_path());

    // Windows cannot replace a file that is open. Nobody can open it while we have the folder.
    claim_.reset();
    old_.reset();
    for (NewFile& made : new_files_) {
        made.file.reset();
        batch_.renames.emplace_back(made.target + aside, made.target);
    }
    if (before_)
        batch_.expect(
            {folder_.find(name_.rows).name, TableMoment::offset, before_->encode(), moment_.encode()});
    if (is_new && batch_.removals.empty())
        put_in_place_unseen();
    else
        folder_.commit(batch_, {Folder::counter_for(name_)});
}

/// A new table needs no journal: it does not exist until its rows file, which was created first, does.
void Replacement::put_in_place_unseen() {
    FileSystem& files = folder_.files();
    const auto rows = folder_.path_of(batch_.renames.front().second);
    for (std::size_t left = batch_.renames.size(); left-- > 0;) {
        const auto& [from, to] = batch_.renames[left];
        files.rename(folder_.path_of(from), folder_.path_of(to));
        if (left == 1)
            files.sync_folder(rows.parent_path());
    }
    try {
        files.sync_folder(rows.parent_path());
    } catch (const Error&) {
        files.remove(rows);
        files.sync_folder(rows.parent_path());
        throw;
    }
}

} // namespace ksw::tables
