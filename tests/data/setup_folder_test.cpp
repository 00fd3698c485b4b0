// The setup program on a folder where a colleague has planted what would hold up a desk or lead its saves
// out of the folder: a named pipe for a file, a journal whose save cannot be read, a table at its last save,
// and a folder of archived tables that is a link to somewhere else.
#include "data/file_names.h"
#include "platform/tables/format/bytes.h"
#include "platform/tables/format/moment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace ksw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct Finished {
    int status;
    std::string output;
};

/// Ends the program should it outlast the limit, so that a regression that waits for ever fails instead.
/// `memory` bounds the program's address space, where the system allows it, so that a read that follows a
/// length that a file claims fails instead of passing on a machine with room to spare.
Finished run(const QStringList& arguments, const QByteArray& input = {}, std::uint64_t memory = 0) {
    QProcess process;
#ifndef Q_OS_WIN
    if (memory > 0)
        process.setChildProcessModifier([memory] {
            const rlimit limit{memory, memory};
            ::setrlimit(RLIMIT_AS, &limit);
        });
#endif
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(SETUP_PROGRAM, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return {-1, "kestrowe-setup did not end within a minute"};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

std::string contents(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] = contents(entry.path());
    return files;
}

/// A journal step: a letter, a name, an offset and some bytes.
std::string step(char letter, const std::string& name, const std::string& bytes = {},
                 std::uint64_t offset = 0) {
    return letter + tables::le_bytes(4, name.size()) + tables::le_bytes(4, offset) +
           tables::le_bytes(8, bytes.size()) + name + bytes;
}

struct SetupFolder : testing::Test {
    SetupFolder() { EXPECT_EQ(run({"create", data}).status, 0); }

    /// The folder's journal up to its steps, whose header claims an unfinished save of `steps`, or of
    /// `claimed` bytes with the checksum of `steps`.
    std::string journal_with(const std::string& steps, std::optional<std::uint64_t> claimed = {}) const {
        constexpr std::size_t header = 512, body = 512 + 512 + 1024;
        std::string journal = contents(folder / "tables.jnl").substr(0, body);
        tables::store_le(journal, header, 8, claimed.value_or(steps.size()));
        tables::store_le(journal, header + 8, 8, tables::checksum(steps));
        return journal + steps;
    }

    QTemporaryDir temporary;
    QString data = temporary.filePath("data");
    fs::path folder = to_path(data);
};

TEST_F(SetupFolder, ANamedPipeForTheJournalOrTheSettingsIsNamedAtOnce) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no named pipes among the files of a folder.";
#else
    for (const char* name : {"tables.jnl", "kestrowe.ini"}) {
        SCOPED_TRACE(name);
        const fs::path file = folder / name;
        fs::rename(file, folder / "kept");
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        const std::string named =
            "is not a regular file (a named pipe), so Kestrowe cannot use it; remove it, "
            "and put back the file of that name from the backup.";
        // The journal is the tables', and the settings are the setup program's own.
        const Finished finished = std::string(name) == "tables.jnl"
                                      ? run({"verify", data})
                                      : run({"set", data, "help_site"}, "https://help.example\n");
        EXPECT_EQ(finished.status, 1);
        EXPECT_THAT(finished.output, HasSubstr(name + (" " + named)));
        fs::remove(file);
        fs::rename(folder / "kept", file);
    }
    EXPECT_EQ(run({"verify", data}).status, 0);
#endif
}

TEST_F(SetupFolder, AJournalSaveThatCannotBeReadIsNamedAloneAndRepairSetsItAside) {
    // The header's length and checksum say that a save is unfinished; its one step names a file above.
    constexpr std::size_t header = 512, body = 512 + 512 + 1024;
    const std::string name = "../" + folder.filename().string() + "-x.dbf";
    const std::string step =
        'W' + tables::le_bytes(4, name.size()) + tables::le_bytes(4, 0) + tables::le_bytes(8, 1) + name + "x";
    std::string journal = contents(folder / "tables.jnl").substr(0, body);
    tables::store_le(journal, header, 8, step.size());
    tables::store_le(journal, header + 8, 8, tables::checksum(step));
    overwrite(folder / "tables.jnl", journal + step);
    const auto before = snapshot(folder);

    const Finished verified = run({"verify", data});
    EXPECT_EQ(verified.status, 1);
    EXPECT_THAT(verified.output,
                HasSubstr("sets aside this unfinished save:\n  " + (folder / "tables.jnl").generic_string() +
                          " holds an unfinished save that cannot be read, since it names a file outside its "
                          "folder; it was not applied."));
    EXPECT_THAT(verified.output, Not(HasSubstr("auto")));
    EXPECT_EQ(snapshot(folder), before);

    const Finished repaired = run({"repair", data});
    EXPECT_EQ(repaired.status, 0) << repaired.output;
    EXPECT_THAT(repaired.output, HasSubstr("tables.jnl: set aside an unfinished save"));
    EXPECT_EQ(contents(folder / "tables.jnl.set-aside-1"), journal + step);
    EXPECT_EQ(run({"verify", data}).status, 0);
    EXPECT_FALSE(fs::exists(folder.parent_path() / name.substr(3)));
}

TEST_F(SetupFolder, ATableAtItsLastSaveIsNamedAndRepairStampsItAfresh) {
    std::string table = contents(folder / "tele.dbf");
    tables::TableMoment moment =
        tables::TableMoment::decode(std::string_view(table).substr(tables::TableMoment::offset));
    ASSERT_TRUE(moment.stamped());
    moment.save = moment.index_save = tables::TableMoment::last_save;
    moment.encode().copy(&table[tables::TableMoment::offset], tables::TableMoment::size);
    overwrite(folder / "tele.dbf", table);
    std::string index = contents(folder / "tele.cdx");
    tables::encode(moment.index()).copy(&index[tables::IndexMoment::offset], sizeof(tables::Stamp));
    overwrite(folder / "tele.cdx", index);
    if (moment.memo_save != 0) {
        moment.memo_save = tables::TableMoment::last_save;
        std::string memos = contents(folder / "tele.fpt");
        tables::encode(moment.memos()).copy(&memos[tables::MemoMoment::offset], tables::MemoMoment::size);
        overwrite(folder / "tele.fpt", memos);
        moment.encode().copy(&table[tables::TableMoment::offset], tables::TableMoment::size);
        overwrite(folder / "tele.dbf", table);
    }

    const Finished verified = run({"verify", data});
    EXPECT_EQ(verified.status, 1);
    EXPECT_THAT(verified.output,
                HasSubstr("stamps these afresh, with their indexes and memo files:\n  tele: "));
    EXPECT_THAT(verified.output, HasSubstr("tele.dbf counts 4294967295 saves"));
    const Finished repaired = run({"repair", data});
    EXPECT_EQ(repaired.status, 0) << repaired.output;
    EXPECT_THAT(repaired.output, HasSubstr("tele.dbf: stamped afresh with its index and memo file"));
    EXPECT_EQ(run({"verify", data}).status, 0);
}

// A flipped bit of a tag-less table's flags claims an index that was never there: verify, reindex and repair
// each name the one cure, and either of the two commands clears the claim.
TEST_F(SetupFolder, AnIndexClaimedByATableWithoutTagsIsClearedByReindexOrRepair) {
    for (const char* cure : {"reindex", "repair"}) {
        SCOPED_TRACE(cure);
        std::string table = contents(folder / "tickler.dbf");
        const std::string sound = table;
        table[28] = static_cast<char>(table[28] | 0x01);
        overwrite(folder / "tickler.dbf", table);
        const Finished verified = run({"verify", data});
        EXPECT_EQ(verified.status, 1);
        EXPECT_THAT(verified.output, HasSubstr("mends these, by writing the indexes anew:\n  tickler: "));
        EXPECT_THAT(verified.output, HasSubstr("To mend them: run kestrowe-setup reindex "));
        const Finished mended = run({cure, data});
        EXPECT_EQ(mended.status, 0) << mended.output;
        EXPECT_EQ(run({"verify", data}).status, 0);
        EXPECT_FALSE(fs::exists(folder / "tickler.cdx"));
        EXPECT_EQ(contents(folder / "tickler.dbf")[28], sound[28]);
    }
}

TEST_F(SetupFolder, AnArchiveFolderThatIsALinkOutOfTheFolderIsRefusedAndLeftAlone) {
    const QTemporaryDir outside_folder;
    const fs::path outside = to_path(outside_folder.path());
    // Archived cases of another office, whose tables are copies of the case tables.
    fs::create_directory(outside / "ksw_closed_files");
    for (const char* file : {"auto.dbf", "auto.cdx", "auto.fpt"})
        fs::copy_file(folder / file, outside / "ksw_closed_files" / file);
    std::error_code failure;
    fs::create_directory_symlink(outside / "ksw_closed_files", folder / "ksw_closed_files", failure);
    if (failure)
        GTEST_SKIP() << "This system makes no links: " << failure.message();
    const auto before = snapshot(outside);

    for (const char* command : {"verify", "repair"}) {
        SCOPED_TRACE(command);
        const Finished finished = run({command, data});
        EXPECT_EQ(finished.status, 1);
        EXPECT_THAT(finished.output, HasSubstr("ksw_closed_files is a link to " +
                                               fs::canonical(outside / "ksw_closed_files").generic_string() +
                                               ", outside the data folder; nothing is written there."));
        EXPECT_EQ(snapshot(outside), before);
    }
}

TEST_F(SetupFolder, SettingsThatAreALinkOutOfTheFolderAreRefusedByNameAndLeftAlone) {
    const QTemporaryDir outside_folder;
    const fs::path outside = to_path(outside_folder.path());
    overwrite(outside / "target.ini", "; the planter's own comment\n[General]\ntechnician_secret=theirs\n");
    fs::remove(folder / "kestrowe.ini");
    std::error_code failure;
    fs::create_symlink(outside / "target.ini", folder / "kestrowe.ini", failure);
    if (failure)
        GTEST_SKIP() << "This system makes no links: " << failure.message();
    const auto before = snapshot(outside);
    const auto mode = fs::status(outside / "target.ini").permissions();

    const std::vector<std::pair<QStringList, QByteArray>> commands{
        {{"set", data, "help_site"}, "https://help.example\n"}, {{"access-code", data}, {}}};
    for (const auto& [arguments, input] : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Finished finished = run(arguments, input);
        EXPECT_EQ(finished.status, 1);
        EXPECT_THAT(finished.output,
                    HasSubstr("kestrowe.ini is a symbolic link to " +
                              fs::canonical(outside / "target.ini").string() +
                              "; the office's settings are never read or written through one. Put the file "
                              "kestrowe.ini itself in its place"));
        EXPECT_THAT(finished.output, ::testing::Not(HasSubstr("is changed")));
        EXPECT_EQ(snapshot(outside), before);
        EXPECT_EQ(fs::status(outside / "target.ini").permissions(), mode);
    }
    EXPECT_TRUE(fs::is_symlink(folder / "kestrowe.ini"));
}

TEST_F(SetupFolder, AJournalSaveThatCannotBeCarriedOutIsRefusedWholeAndRepairSetsItAside) {
    const std::string dir = folder.generic_string();
    const struct {
        const char* planted; ///< A folder, with a file in it, where the save would have a file; or none.
        std::string step;
        std::string fault;
    } cases[] = {
        {"auto.dbf.tmp", step('R', "auto.dbf.tmp", "auto.dbf"), dir + "/auto.dbf.tmp is a folder"},
        {nullptr, step('R', "auto.cdx.tmp", "gone/auto.cdx"),
         "the folder " + dir + "/gone, which holds gone/auto.cdx, is not there"},
        {"old.cdx", step('D', "old.cdx"),
         dir + "/old.cdx is a folder that is not empty, which the save would remove"},
        {"extra.fpt", step('W', "extra.fpt", "x", 512), dir + "/extra.fpt is a folder"},
    };
    for (const auto& [planted, last, fault] : cases) {
        SCOPED_TRACE(fault);
        if (planted) {
            fs::create_directory(folder / planted);
            overwrite(folder / planted / "kept.txt", "kept");
        }
        // The save's first step would damage a table, so that a save begun and not refused shows.
        const std::string journal = journal_with(step('W', "tele.dbf", "x") + last);
        overwrite(folder / "tables.jnl", journal);
        const auto before = snapshot(folder);

        const Finished verified = run({"verify", data});
        EXPECT_EQ(verified.status, 1);
        EXPECT_THAT(verified.output, HasSubstr((folder / "tables.jnl").generic_string() +
                                               " holds an unfinished save that cannot be carried out: " +
                                               fault + "; it was not applied."));
        if (planted) {
            EXPECT_THAT(verified.output,
                        HasSubstr("and then remove the folder " + (folder / planted).generic_string()));
        }
        EXPECT_THAT(verified.output, Not(HasSubstr("backup")));
        EXPECT_EQ(snapshot(folder), before);

        const Finished repaired = run({"repair", data});
        EXPECT_EQ(repaired.status, 0) << repaired.output;
        EXPECT_THAT(repaired.output, HasSubstr("tables.jnl: set aside an unfinished save"));
        EXPECT_EQ(contents(folder / "tables.jnl.set-aside-1"), journal);
        // The cure, followed: nothing else is left to mend.
        if (planted)
            fs::remove_all(folder / planted);
        const Finished after = run({"verify", data});
        EXPECT_EQ(after.status, 0) << after.output;
        fs::remove(folder / "tables.jnl.set-aside-1");
    }
}

TEST_F(SetupFolder, AHugeJournalOrTableIsNamedOrSetAsideWithoutBeingReadWhole) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "The address space of a child is bounded only on POSIX.";
#else
    // Far below what a length that a file claims would take, far above what the program needs.
    constexpr std::uint64_t memory = std::uint64_t{1} << 30;
    const std::string outside = step('W', "../" + folder.filename().string() + "-x.dbf", "x");
    const std::string refused = journal_with(outside);
    const struct {
        const char* file;
        std::string bytes;
        std::uint64_t size; ///< Sparse, beyond the bytes.
        const char* command;
        int status;
        std::string said;
    } cases[] = {
        // More bytes past its rows than a failed save leaves, named at once, though they read as its filling;
        // and more than a table's file can hold, which only the backup mends.
        {"notes.dbf", contents(folder / "notes.dbf"), std::uint64_t{300} << 20, "verify", 1,
         (folder / "notes.dbf").generic_string() + " is damaged: it holds "},
        {"notes.dbf", contents(folder / "notes.dbf"), std::uint64_t{5} << 30, "verify", 1,
         (folder / "notes.dbf").generic_string() + " is damaged: it is " +
             std::to_string(std::uint64_t{5} << 30) + " bytes long, more than a table's file can be"},
        // The save is refused; the copy holds the journal up to its end, not the gigabytes after it.
        {"tables.jnl", refused, std::uint64_t{50} << 30, "repair", 0,
         "tables.jnl: set aside an unfinished save"},
        // A save claimed, of 1.9 GB, more than a save can be: named and set aside, and nothing read into
        // memory.
        {"tables.jnl", journal_with(outside, std::uint64_t{1900} << 20), std::uint64_t{2000} << 20, "verify",
         1,
         (folder / "tables.jnl").generic_string() +
             " holds an unfinished save of 1900 MB, more than a save can be"},
    };
    for (const auto& [file, bytes, size, command, status, said] : cases) {
        SCOPED_TRACE(std::string(file) + " " + command);
        const std::string kept = contents(folder / file);
        overwrite(folder / file, bytes);
        fs::resize_file(folder / file, size);
        const Finished finished = run({command, data}, {}, memory);
        EXPECT_EQ(finished.status, status) << finished.output;
        EXPECT_THAT(finished.output, HasSubstr(said));
        EXPECT_THAT(finished.output, Not(HasSubstr("bad_alloc")));
        if (std::string(command) == "repair") {
            EXPECT_EQ(contents(folder / "tables.jnl.set-aside-1"), bytes);
        }
        overwrite(folder / file, kept);
        EXPECT_EQ(run({"verify", data}).status, 0);
    }
#endif
}

} // namespace
} // namespace ksw
