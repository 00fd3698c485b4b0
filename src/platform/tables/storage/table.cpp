// Opens a table's three files, and knows when what is cached of them has gone stale.
#include "platform/tables/storage/table.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/format/names.h"
#include "platform/tables/format/values.h"

namespace ksw::tables {
namespace {

constexpr std::size_t memo_cache_budget = std::size_t{256} << 10;
constexpr std::size_t memo_cache_overhead = 64;
const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);

/// An NFS client trusts the pages and the size that it has cached of a file until that very file is opened
/// or locked; the lock on the journal does nothing for it. Nobody ever holds this byte exclusively.
void revalidate(File& file) {
    constexpr ByteRange unused{0x8000'0000};
    if (file.try_lock(unused, LockKind::shared))
        file.unlock(unused);
}

} // namespace

Table::Table(Folder& folder, const TableName& name, Options options)
    : folder_(folder), name_(name), file_names_(name), file_(open_rows(options.writing)),
      identity_(file_->identity()), header_(read_header(*file_)), locks_(*file_),
      counter_(Folder::counter_for(name)) {
    if (layout().has_memos()) {
        if (auto file = open_companion(file_names_.memos)) {
            memos_identity_ = file->identity();
            memos_.emplace(std::move(file));
        }
    }
    if (header_.has_index && options.with_index) {
        if (auto file = open_companion(file_names_.index)) {
            index_identity_ = file->identity();
            index_.emplace(std::move(file), layout(), folder_.path());
        }
    }
    catch_up();
    check_companions();
    if (stale_ && !options.checking)
        throw *stale_;
    if (const std::vector<Damaged> found = discords(); !found.empty())
        told_ = found.front().what();
}

std::unique_ptr<File> Table::open_rows(bool writing) {
    const FoundName found = folder_.find(name_.rows);
    const auto path = folder_.path_of(found.name);
    if (!found.exists)
        throw FileFault(utf8(path), missing, "The table " + utf8(path) + " does not exist.");
    file_names_.rows = found.name;
    require_inside(folder_.files(), folder_.path(), found.name);
    std::unique_ptr<File> file;
    try {
        // Even for a reader, since the user's later cursors will share the handle.
        file = folder_.files().open(path, mode_);
    } catch (const Error&) {
        if (writing)
            throw;
        mode_ = OpenMode::read;
        file = folder_.files().open(path, mode_);
    }
    require_opened_inside(folder_.files(), folder_.path(), found.name, *file);
    TableLocks::take_door(*file, LockKind::shared);
    return file;
}

std::unique_ptr<File> Table::open_companion(std::string& name) {
    const FoundName found = folder_.find(name);
    name = found.name;
    if (found.exists) {
        require_inside(folder_.files(), folder_.path(), name);
        auto file = folder_.files().open(folder_.path_of(name), mode_);
        require_opened_inside(folder_.files(), folder_.path(), name, *file);
        return file;
    }
    // A table with an extension of its own is a pattern for a structure, and often comes alone.
    if (!name_.own_extension)
        throw FileFault(utf8(folder_.path_of(name)), missing,
                        "The file " + utf8(folder_.path_of(name)) + " is missing.");
    return nullptr;
}

MemoFile& Table::memos() {
    if (!memos_)
        throw FileFault(utf8(folder_.path_of(file_names_.memos)), missing,
                        "The file " + utf8(folder_.path_of(file_names_.memos)) + " is missing.");
    return *memos_;
}

std::vector<TagSpec> Table::tags() const {
    return index_ ? index_->specs() : std::vector<TagSpec>();
}

Tag& Table::tag(std::string_view name) {
    if (index_discord_)
        throw *index_discord_;
    if (Tag* found = index_ ? index_->find(name) : nullptr)
        return *found;
    throw Error(utf8(file_->path()) + " has no tag " + in_quotes(name) + ".");
}

void Table::require_writable() const {
    if (mode_ == OpenMode::read)
        throw FileFault(utf8(file_->path()), std::make_error_code(std::errc::read_only_file_system),
                        "Cannot write to " + utf8(file_->path()) + ": it is read-only.");
    folder_.prepare_to_write();
}

void Table::require_all_rows_counted() {
    if (const std::string fault = uncounted_fault(*file_, layout(), rows_); !fault.empty())
        damaged(*file_, fault + ". It takes no new row until " + setup_command("repair", folder_.path()) +
                            " has taken them back");
}

void Table::read_again(std::uint64_t stamp) {
    looked_ = folder_.looks();
    if (version_ == 0) { // As it opens, which checks the companions itself.
        read_counts_again(stamp, true);
        return;
    }
    // Whatever the journal says of the moment in between, the memo file's texts may no longer lie where they
    // lay, where it was put back and saved in since.
    if (!stamp_ || *stamp_ >> 32 != stamp >> 32)
        drop_memo_cache();
    looked_from_.reset(); // What another desk's save moved is checked here, as it is.
    if (reopen_ || !still_named()) {
        reopen();
        return;
    }
    const Counts before{rows_, moment_};
    read_counts_again(stamp, true);
    try {
        check_again(before);
    } catch (...) {
        forget(); // So that the next read compares again.
        throw;
    }
}

bool Table::still_named() const {
    FileSystem& files = folder_.files();
    return files.identity(file_->path()) == identity_ &&
           (!memos_ || files.identity(memos_->file().path()) == memos_identity_) &&
           (!index_ || files.identity(index_->file().path()) == index_identity_);
}

void Table::check_again(const Counts& before) {
    const bool memos_moved = memos_ && memos_->read_header_again();
    if (memos_moved)
        drop_memo_cache();
    const std::optional<IndexMoment> index_before = index_ ? std::optional(index_->moment()) : std::nullopt;
    if (index_)
        index_->read_moment_again();
    // A table out of step walks its memo file to say what it lacks, which is not to be done again at every
    // save of a table that shares its counter.
    if (!memos_moved && before == Counts{rows_, moment_} && (!index_ || index_->moment() == *index_before) &&
        latest_known() == checked_latest_)
        return;
    index_discord_.reset();
    stale_.reset();
    discord_.reset();
    foreign_memos_ = false;
    try {
        check_companions();
    } catch (const Damaged& fault) {
        discord_ = fault;
    }
    note_found();
}

void Table::note_found() {
    const std::vector<Damaged> found = discords();
    if (found.empty()) {
        told_.clear();
        return;
    }
    if (told_ == found.front().what())
        return;
    told_ = found.front().what();
    folder_.found_out_of_step(found.front());
}

/// Costs a call for each name and a read of each header, at most once in a look interval.
void Table::look_again() {
    looked_ = folder_.looks();
    if (std::exchange(restamped_, false)) {
        if (memos_)
            (void)memos_->read_header_again();
        if (index_)
            index_->read_moment_again();
    }
    FileSystem& files = folder_.files();
    const bool rows_moved = files.identity(file_->path()) != identity_ ||
                            read_counts(*file_, layout(), nullptr) != Counts{rows_, moment_};
    if (!rows_moved &&
        !(memos_ && (files.identity(memos_->file().path()) != memos_identity_ || memos_->header_moved())) &&
        !(index_ && (files.identity(index_->file().path()) != index_identity_ ||
                     read_index_moment(index_->file()) != index_->moment())))
        return;
    // What was typed was typed against the table as it was read: the next save is refused as replaced, as
    // it would be had the desk not looked, and the files are read as they are. A table out of step takes no
    // save in any case, and opens its files again at the next.
    if (rows_moved && in_step() && !looked_from_)
        looked_from_ = View{identity_, {rows_, moment_}};
    reopen();
}

std::optional<std::uint32_t> Table::latest_known() {
    return moment_.stamped() ? folder_.latest_save(moment_.mark) : std::nullopt;
}

void Table::drop_memo_cache() {
    memo_cache_.clear();
    memo_cache_bytes_ = 0;
}

void Table::read_counts_again(std::uint64_t stamp, bool check_size) {
    if (version_ > 0) {
        revalidate(*file_);
        if (memos_)
            revalidate(memos_->file());
        if (index_)
            revalidate(index_->file());
    }
    if (index_)
        index_->forget();
    const Counts counts = read_counts(*file_, layout(), check_size ? &folder_.path() : nullptr);
    rows_ = counts.rows;
    moment_ = counts.moment;
    ++version_;
    ++outside_version_;
    stamp_ = stamp;
}

void Table::require_as_read() {
    if (rewritten_)
        throw *rewritten_;
    if (const std::optional<View> view = std::exchange(looked_from_, std::nullopt);
        view && (view->identity != identity_ || view->counts != Counts{rows_, moment_}))
        throw replaced(*file_);
    if (!in_step())
        reopen();
    require_in_step();
    if (folder_.files().identity(file_->path()) != identity_)
        throw replaced(*file_);
    // A file cut short is named as at the open, before an append could write over the place of its rows;
    // unless its fields are no longer those that this desk reads, which moves where its rows end.
    Counts counts;
    try {
        counts = read_counts(*file_, layout(), &folder_.path());
    } catch (const Damaged&) {
        if (fields_rewritten())
            throw rewritten();
        throw;
    }
    if (counts.first_row != layout().row_offset(1) || counts.row_length != layout().row_length())
        throw rewritten();
    if (counts.rows != rows_ || counts.moment != moment_)
        throw replaced(*file_);
}

bool Table::fields_rewritten() const {
    try {
        const TableHeader now = read_header(*file_);
        return now.layout.row_offset(1) != layout().row_offset(1) ||
               now.layout.row_length() != layout().row_length() ||
               fields_print(now.layout) != fields_print(layout());
    } catch (const Error&) {
        return false; // A header that cannot be read is named as damaged where it is next read.
    }
}

Damaged Table::rewritten() {
    const std::string table = utf8(file_->path().filename());
    rewritten_ =
        Damaged(utf8(file_->path()),
                utf8(file_->path()) +
                    " was rewritten by another program while this desk had it open: its fields are no "
                    "longer those that this desk read, as when a program adds, drops, renames or widens "
                    "a field. Nothing was stored. Run " +
                    setup_command("repair", folder_.path()) + ", which takes " + table +
                    " as the other program left it, then start Kestrowe again.",
                true);
    told_ = rewritten_->what();
    // Rows read ahead of now are no longer to be shown.
    ++version_;
    ++outside_version_;
    return *rewritten_;
}

void Table::require_still_named(const File& companion) {
    const FileIdentity& opened = &companion == &file()                     ? identity_
                                 : index_ && &companion == &index_->file() ? index_identity_
                                                                           : memos_identity_;
    if (folder_.files().identity(companion.path()) != opened)
        throw replaced(companion);
}

Damaged Table::replaced(const File& file) {
    reopen_ = true;
    forget();
    const std::string path = utf8(file.path());
    const std::string name = utf8(file.path().filename());
    const std::string lead =
        path +
        " was replaced while this desk had it open, as when a copy is put back over it or "
        "another program writes it. Nothing was stored, and what was typed is kept. This "
        "desk now reads " +
        name + " as it is";
    // The files as they are now tell what the next save would meet, so that the cure named is the one that
    // lets it through, not a second refusal. Only a refused commit pays for this look.
    std::optional<Damaged> next;
    try {
        const Table now(folder_, name_, {.writing = false, .checking = true});
        if (now.layout().structure() != layout().structure() ||
            now.layout().row_offset(1) != layout().row_offset(1))
            return rewritten();
        if (const std::vector<Damaged> found = now.discords(); !found.empty())
            next = found.front();
        else if (now.moment().at_last_save())
            next = now.out_of_saves();
    } catch (const Damaged& fault) {
        next = fault;
    } catch (const Error&) {
        // A file that cannot be opened now is named as it is at the next read.
    }
    if (next) {
        told_ = next->what();
        // "it is older than ...", where the fault is of this very file; the companion's name, where not.
        std::string fault = next->what();
        if (const std::string own = path + " is damaged: "; fault.starts_with(own))
            fault.erase(0, own.size());
        return Damaged(path, lead + ", and takes no save to it until that is mended: " + fault,
                       next->mend() == Damaged::Mend::repair ? Damaged::Mend::repair : Damaged::Mend::named);
    }
    return Damaged(
        path,
        lead + ": if that is the one to keep, save again; if not, first put back the newest copy of " + name +
            " from the backup of " + utf8(folder_.path()) + ". " + setup_command("verify", folder_.path()) +
            " says whether the folder's files agree.",
        true);
}

void Table::reopen() {
    reopen_ = true;
    forget();
    // Reading the file anew in the fields of before would show its rows where they no longer are.
    if (fields_rewritten())
        throw rewritten();
    open_files_again();
    index_discord_.reset();
    stale_.reset();
    discord_.reset();
    foreign_memos_ = false;
    read_counts_again(folder_.stamp(counter_), true);
    reopen_ = false;
    try {
        check_companions();
    } catch (const Damaged& fault) {
        // Reads go on, as they did while the table was open; saves are refused in the same words.
        discord_ = fault;
    }
    note_found();
}

/// The handles of the companions are taken anew, since they hold no lock; the table's only where its name
/// leads to another file, since its locks are on the one it has.
void Table::open_files_again() {
    if (folder_.files().identity(file_->path()) != identity_) {
        const std::string name = file_names_.rows;
        try {
            std::unique_ptr<File> file = open_rows(mode_ != OpenMode::read);
            const TableHeader header = read_header(*file);
            if (header.layout.structure() != layout().structure() ||
                header.layout.row_offset(1) != layout().row_offset(1))
                throw Damaged(utf8(file->path()),
                              utf8(file->path()) +
                                  " was replaced while this desk had it open, by a table of other fields. "
                                  "Nothing was stored. Close Kestrowe at this desk and start it again, which "
                                  "opens it as it is now.",
                              true);
            const FileIdentity identity = file->identity();
            locks_.move_to(*file);
            identity_ = identity;
            file_ = std::move(file);
        } catch (...) {
            file_names_.rows = name;
            throw;
        }
    }
    if (memos_) {
        std::unique_ptr<File> file = open_companion(file_names_.memos);
        if (!file)
            throw FileFault(utf8(folder_.path_of(file_names_.memos)), missing,
                            "The file " + utf8(folder_.path_of(file_names_.memos)) + " is missing.");
        memos_identity_ = file->identity();
        memos_.emplace(std::move(file));
    }
    if (index_) {
        std::unique_ptr<File> file = open_companion(file_names_.index);
        if (!file)
            throw FileFault(utf8(folder_.path_of(file_names_.index)), missing,
                            "The file " + utf8(folder_.path_of(file_names_.index)) + " is missing.");
        const FileIdentity identity = file->identity();
        index_->reopen(std::move(file), layout(), folder_.path());
        index_identity_ = identity;
    }
}

void Table::committed(std::int64_t rows, const TableMoment& moment) {
    // Read at the next look, since nothing may throw once the save is stored.
    restamped_ =
        restamped_ || moment.memo_save != moment_.memo_save || moment.index_save != moment_.index_save;
    rows_ = rows;
    moment_ = moment;
    ++version_;
    // Exactly our own step: whatever else has moved the stamp meanwhile still shows as a difference.
    if (stamp_)
        ++*stamp_;
}

void Table::forget() {
    stamp_.reset();
    drop_memo_cache();
}

Value Table::value(std::string_view row, std::size_t field) {
    const FieldSpec& spec = layout().field(field);
    const std::string_view bytes = layout().bytes_of(row, field);
    if (spec.type == FieldType::memo)
        return memo_text(memo_block(bytes));
    if (spec.type == FieldType::text) // Made in place: a filter may ask for one at every row.
        return Value(std::in_place_type<std::string>, trim_right(bytes));
    auto decoded = decode_value(spec, bytes);
    if (!decoded)
        damaged(*file_, "the field " + in_quotes(spec.name) + " holds " + in_quotes(bytes));
    return std::move(*decoded);
}

std::string Table::memo_text(std::uint32_t block) {
    if (block == 0)
        return {};
    if (foreign_memos_)
        throw *discord_;
    if (const auto cached = memo_cache_.find(block); cached != memo_cache_.end())
        return cached->second;
    const Folder::Hold hold(folder_, Intent::read);
    std::string text = memos().read(block);
    if (memo_cache_bytes_ > memo_cache_budget) {
        memo_cache_.clear();
        memo_cache_bytes_ = 0;
    }
    memo_cache_bytes_ += text.size() + memo_cache_overhead;
    return memo_cache_[block] = std::move(text);
}

std::unique_ptr<Table> open_table(Folder& folder, const TableName& name, Table::Options options) {
    if (options.writing && folder.find(name.rows).exists)
        folder.prepare_to_write();
    const Folder::Hold hold(folder, Intent::read);
    return std::make_unique<Table>(folder, name, options);
}

} // namespace ksw::tables
