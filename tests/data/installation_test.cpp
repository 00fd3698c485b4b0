// New and generated folders, as this program and other readers see them, and the setup program.
#include "data/passwords.h"
#include "data/reindex.h"
#include "data/sample/generator.h"
#include "data/schema/auto.h"
#include "data/schema/catalog.h"
#include "data/schema/final.h"
#include "data/schema/launchdate.h"
#include "data/schema/pass.h"
#include "new_folder.h"
#include "platform/tables/format/names.h"
#include "platform/tables/maintenance.h"
#include "support/header_edits.h"

#include <QProcess>
#include <QRegularExpression>

namespace ksw {
namespace {

// Checks new and generated data folders with the program's own verification and with outside
// readers, and runs the setup program as a separate process on folders damaged on purpose.
// Finished carries the exit status and the text of a process from run() to the checks. The setup
// tests create a folder, alter it through the table library or byte by byte, close it and then run
// verify, reindex or repair. The order of these commands matters, since a later one works on what
// an earlier one left.
struct Finished {
    int status;
    QString output;
};

// Standard output and error come back as one text. The status is -1 if the program did not start
// or crashed, so such a run cannot pass for an ordinary exit. The wait has no time limit.
Finished run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    // Gives a program that reads its input an end of file; without it the program could wait for
    // more, and the wait below would not end.
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, QString::fromLatin1(process.readAll())};
}

struct Installed : NewFolder {
    // Counts the rows of each table by this program, by the keys in an index dump and by Python's
    // dbfread. The counts must agree, so a file that its own writer alone understands would fail.
    void expect_sound_for_every_reader() {
        // Python prints the counts on one line in the order of its arguments, so the loop has to
        // append a file and its expected count together.
        QStringList arguments{"-c", "import dbfread, sys\n"
                                    "print(*(sum(1 for row in dbfread.DBF(f)) for f in sys.argv[1:]))"};
        QStringList counts;
        EXPECT_THAT(verify_all_tables(database), testing::IsEmpty());
        for (const schema::Table& table : schema::all_tables()) {
            const QString file = folder.filePath(QString::fromUtf8(table.name));
            const std::int64_t rows = database.open(table.name).count();
            arguments.append(file + ".dbf");
            counts.append(QString::number(rows));
            for (const tables::TagSpec& tag : table.tags) {
                const Finished dump =
                    run("index_dump", {"--type=char", "--tag=" + QString::fromStdString(tag.name).toUpper(),
                                       file + ".cdx"});
                EXPECT_EQ(dump.status, 0);
                // The dump has one line for a key, so its line feeds equal the rows when each row
                // has its key in the tag.
                if (tag.expression != "statute") { // Its binary keys may hold line feeds.
                    EXPECT_EQ(dump.output.count('\n'), rows) << table.name << ' ' << tag.name;
                }
            }
        }
        EXPECT_EQ(run("/usr/bin/python3", arguments).output.trimmed(), counts.join(' '));
    }

    // A set keeps equal values once, so the result falls short of the row count as soon as two
    // rows share a value.
    qsizetype different_values(const Text& field) {
        QSet<QString> values;
        for (const Row& row : database.open(field.table))
            values.insert(row[field]);
        return values.size();
    }
};

// The net figure can be followed step by step: 48,000 less 1,165.09, 16,800 and 10,269.13 is
// 19,765.78, and the last two amounts together add 2,500, which gives 22,265.78.
TEST_F(Installed, ANewFolderIsSoundAndItsExamplesAgree) {
    expect_sound_for_every_reader();
    // The rows name fields as text. A name that the catalogue does not hold fails at value(), and
    // one that it holds must be a date.
    for (const Row& date : database.open(launchdate::table))
        EXPECT_EQ(schema::find_field(date[launchdate::fld_name]).value().type, FieldType::date);
    // 48,000 less costs of 1,165.09, a fee of 16,800 and specials of 10,269.13; then -2,500 and +5,000.
    EXPECT_EQ(database.open(final_::table)[final_::ajustednet].to_string(2), "22265.78");
}

TEST_F(Installed, GeneratedClientsAreSoundDistinctAndReproducible) {
    generate_clients(database, 1200, now.date());
    expect_sound_for_every_reader();
    // 1,201 because a new folder already holds one client and 1,200 are generated.
    EXPECT_EQ(different_values(auto_::client_id), 1201);
    EXPECT_EQ(different_values(auto_::casenum), 1201);
    EXPECT_EQ(different_values(pass::pass_id), database.open(pass::table).count());
    EXPECT_THAT([&] { generate_clients(database, 1, now.date()); }, fails_with("already holds clients"));

    // A second folder made for the same moment and filled with the same number of clients must get
    // the same rows, so the generator may not depend on the real time or on unseeded chance.
    const QTemporaryDir second;
    create_installation(second.path(), {.now = now, .hash_cost = HashCost::minimal});
    tables::Database twin(to_path(second.path()));
    generate_clients(twin, 1200, now.date());
    for (const char* table : {"auto.dbf", "notes.dbf"}) // The header holds the day of writing.
        EXPECT_TRUE(read_file(folder.filePath(table)).mid(32) == read_file(second.filePath(table)).mid(32));
}

TEST(SetupProgram, CreatesAFolderOnceAndChangesItsSettings) {
    const QTemporaryDir temporary;
    // The parent folder does not exist yet and has a letter outside ASCII in its name, so create
    // has to cope with both.
    const QString folder = temporary.filePath("Büro/data");
    const Finished created = run(SETUP_PROGRAM, {"create", folder});
    ASSERT_EQ(created.status, 0) << created.output.toStdString();
    // Create prints the password, and the check below proves that this is the one it stored.
    const QString password = QRegularExpression("Password: +(\\w+)").match(created.output).captured(1);

    EXPECT_EQ(run(SETUP_PROGRAM, {"create", folder}).status, 1);
    const OfficeSettings office(folder);
    tables::Database database(to_path(folder));
    EXPECT_TRUE(check_password(database.open(usesys::table), usesys::enter_prog, password, office));
    EXPECT_EQ(office.hash_cost(), HashCost::standard);

    EXPECT_EQ(run(SETUP_PROGRAM, {"set", folder, "override_password"}, "ab12\n").status, 0);
    EXPECT_EQ(run(SETUP_PROGRAM, {"set", folder, "override_password"}, "").status, 1);
    // The settings object was made before the change and still knows the new password, in capitals
    // too. The empty input, refused in between, has not replaced it.
    EXPECT_TRUE(office.is_override_password("AB12"));
    EXPECT_EQ(run(SETUP_PROGRAM, {"set", folder, "colour"}, "red\n").status, 1);
    EXPECT_EQ(run(SETUP_PROGRAM, {"set", temporary.path(), "help_site"}, "https://a.example\n").status, 1);
    EXPECT_EQ(run(SETUP_PROGRAM, {"set", folder}).status, 2);
}

TEST(SetupProgram, VerifyNamesWhatIsDamagedAndReindexMendsTheTags) {
    const QTemporaryDir temporary;
    const QString folder = temporary.filePath("data");
    ASSERT_EQ(run(SETUP_PROGRAM, {"create", folder}).status, 0);
    EXPECT_EQ(run(SETUP_PROGRAM, {"verify", folder}).status, 0);
    EXPECT_EQ(run(SETUP_PROGRAM, {"verify", temporary.path()}).status, 1);

    {
        // The block closes the tables before the setup program opens the folder from its own
        // process.
        tables::Database database(to_path(folder));
        tables::drop_tag(database, "auto", "casenum");
        // The keys that the older screens give the tasks.
        tables::rebuild_tags(database, "notes", {{"notedate", "DTOS(notedate)+begin"}});
    }
    QFile memos(QDir(folder).filePath("comments.fpt"));
    // Cuts off the memo text beyond the first 512 bytes, which no rebuild of an index can bring
    // back.
    ASSERT_TRUE(memos.resize(512));
    const Finished damaged = run(SETUP_PROGRAM, {"verify", folder});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_THAT(damaged.output.toStdString(), testing::HasSubstr("auto: the tag casenum is missing."));
    EXPECT_THAT(damaged.output.toStdString(),
                testing::HasSubstr("notes: the tag notedate has the key DTOS(notedate)+begin in place of "
                                   "DTOS(notedate)+extra1."));
    EXPECT_THAT(damaged.output.toStdString(), testing::HasSubstr("comments.fpt"));

    // The tags are mended, so the output no longer names one, but the status stays 1 on account of
    // the memos.
    const Finished reindexed = run(SETUP_PROGRAM, {"reindex", folder});
    EXPECT_EQ(reindexed.status, 1);
    EXPECT_THAT(
        reindexed.output.toStdString(),
        testing::AllOf(testing::HasSubstr("reindex does not mend these faults:\nOnly the backup mends these"),
                       testing::HasSubstr("comments.fpt is damaged"),
                       testing::Not(testing::HasSubstr("the tag "))));
    const Finished mended = run(SETUP_PROGRAM, {"verify", folder});
    EXPECT_EQ(mended.status, 1);
    EXPECT_THAT(mended.output.toStdString(), testing::Not(testing::HasSubstr("the tag ")));
    EXPECT_THAT(mended.output.toStdString(), testing::HasSubstr("comments.fpt"));
}

TEST(SetupProgram, RowsPastACountAreNamedAndTakenBackAsFarAsTheyAreWhole) {
    const QTemporaryDir temporary;
    const QString folder = temporary.filePath("data");
    ASSERT_EQ(run(SETUP_PROGRAM, {"create", folder}).status, 0);
    {
        tables::Database database(to_path(folder));
        generate_clients(database, 4, QDate(2024, 3, 15));
    }
    QFile table(QDir(folder).filePath("auto.dbf"));
    // ReadWrite overwrites bytes in place, where WriteOnly alone would empty the file first.
    const auto damage = [&table](qint64 offset, const QByteArray& bytes) {
        ASSERT_TRUE(table.open(QIODevice::ReadWrite));
        table.seek(offset);
        table.write(bytes);
        table.close();
    };
    const QByteArray sound = read_file(table.fileName());
    // Joins two bytes of the header, the low one first: 28 and 16 in hexadecimal give 1628, which
    // is 5672. The casts keep a byte above 7F from turning negative.
    const auto header = [&sound](int at) {
        return static_cast<quint8>(sound[at]) | static_cast<quint8>(sound[at + 1]) << 8;
    };
    // Four row lengths past the header is the start of row 5, and the first byte of a row tells
    // whether it is live or deleted.
    const qint64 last_row = header(8) + 4 * header(10); // The fifth: a new folder holds one client.
    // Byte 4 is the low byte of the row count, which drops from 5 to 3. Rows 4 and 5 then lie past
    // the count, the 2 rows that verify reports.
    damage(4, "\x03");
    damage(last_row, "X");

    const Finished verified = run(SETUP_PROGRAM, {"verify", folder});
    EXPECT_EQ(verified.status, 1);
    EXPECT_THAT(
        verified.output.toStdString(),
        testing::HasSubstr("repair " + folder.toStdString() +
                           " takes back these rows:\n  auto: " + folder.toStdString() +
                           "/auto.dbf is damaged: it holds 2 rows past the 3 rows that its header counts."));
    const Finished reindexed = run(SETUP_PROGRAM, {"reindex", folder});
    EXPECT_EQ(reindexed.status, 1);
    EXPECT_THAT(reindexed.output.toStdString(), testing::HasSubstr("reindex does not mend these faults:\n"
                                                                   "kestrowe-setup repair"));
    {
        tables::Database desk(to_path(folder));
        // An open cursor on another table is enough to hold the repair off, and the check after
        // the block shows that the count is still 3.
        const tables::Cursor open = desk.open("comments");
        const Finished refused = run(SETUP_PROGRAM, {"repair", folder});
        EXPECT_EQ(refused.status, 1);
        EXPECT_THAT(
            refused.output.toStdString(),
            testing::HasSubstr("comments.dbf is in use by another user. Close Kestrowe at every desk"));
    }
    // The length is given because the bytes include zeros, at which a plain string would end.
    EXPECT_EQ(read_file(table.fileName()).mid(4, 4), QByteArray("\x03\0\0\0", 4));

    // Row 4 is whole and is taken back, which raises the count to 4. Row 5 still has the X as its
    // mark, so it stays outside the count and the status is 1.
    const Finished partly = run(SETUP_PROGRAM, {"repair", folder});
    EXPECT_EQ(partly.status, 1);
    EXPECT_THAT(partly.output.toStdString(),
                testing::AllOf(testing::HasSubstr("auto.dbf: took back 1 row past the header's count.\n"
                                                  "auto.dbf: could not take back the "),
                               testing::HasSubstr("row 5 is marked neither live nor deleted."),
                               testing::HasSubstr("Only the backup mends these"),
                               testing::Not(testing::HasSubstr("takes back these rows"))));
    // A blank marks a live row, so the next repair takes back row 5 as well and the count is 5
    // again.
    damage(last_row, " ");
    const Finished whole = run(SETUP_PROGRAM, {"repair", folder});
    EXPECT_EQ(whole.status, 0) << whole.output.toStdString();
    EXPECT_EQ(whole.output, "auto.dbf: took back 1 row past the header's count.\n"
                            "Every table, tag and memo is sound.\n");
    EXPECT_EQ(tables::Database(to_path(folder)).open("auto").stored_rows(), 5);
}

TEST(SetupProgram, EachCommandSendsWhatItCannotMendToItsOwnCure) {
    const QTemporaryDir temporary;
    const QString folder = temporary.filePath("data");
    ASSERT_EQ(run(SETUP_PROGRAM, {"create", folder}).status, 0);
    {
        tables::Database database(to_path(folder));
        std::vector<tables::FieldSpec> fields = schema::table(auto_::table).structure.fields();
        // One character less than the catalogue's 35 is a fault in the structure of the table,
        // which neither new tags nor recovered rows can cure.
        for (tables::FieldSpec& field : fields)
            if (tables::same_name(field.name, auto_::cliadd.stored_name()))
                --field.width;
        tables::change_structure(database, auto_::table, tables::Structure(std::move(fields)));
    }
    const std::string narrow = "Only an update of Kestrowe that widens these tables, or the backup, mends "
                               "these:\n  auto.dbf: CLIADD is 34 characters wide; Kestrowe needs 35.\n"
                               "To mend them: ask whoever supplies Kestrowe for the update that widens the "
                               "tables named, or restore them from the backup.";
    // The commands run one after another on the same folder, so the same message from the last
    // shows that the others left the fault as it was.
    for (const char* command : {"verify", "reindex", "repair"}) {
        SCOPED_TRACE(command);
        const Finished finished = run(SETUP_PROGRAM, {command, folder});
        EXPECT_EQ(finished.status, 1);
        EXPECT_THAT(finished.output.toStdString(),
                    testing::AllOf(testing::HasSubstr(narrow), testing::Not(testing::HasSubstr("guess"))));
    }

    // A table that the rebuild cannot even read is the backup's, not another round of the same commands.
    QFile table(QDir(folder).filePath("notes.dbf"));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    // Bytes 10 and 11 hold the row length, low byte first. It becomes 1, which cannot fit the
    // fields. The 2 makes write() include the zero byte.
    table.seek(10);
    table.write("\x01\x00", 2);
    table.close();
    for (const char* command : {"reindex", "repair"}) {
        SCOPED_TRACE(command);
        const Finished finished = run(SETUP_PROGRAM, {command, folder});
        EXPECT_EQ(finished.status, 1);
        const std::string output = finished.output.toStdString();
        EXPECT_THAT(output, testing::HasSubstr("notes.dbf is damaged: its row length is not that of its "
                                               "fields. Only the backup mends it"));
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("Every index has been rebuilt")));
        // Once, though both the taking back and the rebuild of a repair fail on it.
        EXPECT_EQ(finished.output.count("Only the backup mends it,"), 1);
    }
}

TEST(SetupProgram, WhatOnlyTheBackupMendsIsSentThereByEveryCommand) {
    // Each damage is paired with the words in which the commands must name it. The last one, for
    // example, adds 32 bytes to a header of 5672, hence the 5704 in its message.
    const struct {
        const char* damage;
        std::function<void(const QDir&)> make;
        const char* fault; ///< As each of the three commands names it.
    } cases[] = {
        {"CLILNAME made a number field",
         [](const QDir& folder) { retype_field(folder.filePath("auto.dbf"), "CLILNAME", 'N'); },
         "auto.dbf: CLILNAME is a number field; Kestrowe needs a text field."},
        {"ACCDATE made a text field",
         [](const QDir& folder) { retype_field(folder.filePath("auto.dbf"), "ACCDATE", 'C'); },
         "auto.dbf: ACCDATE is a text field; Kestrowe needs a date field."},
        {"auto2's files in place of auto's",
         [](const QDir& folder) {
             // The index goes along with the table, so the two still fit each other and the fault
             // lies in the name they stand under.
             for (const char* suffix : {".dbf", ".cdx"})
                 put_in_place_of(folder.filePath(QString("auto2") + suffix),
                                 folder.filePath(QString("auto") + suffix));
         },
         "auto.dbf is not the table that Kestrowe keeps under that name: it lacks 162 of the 168 fields"},
        {"auto.dbf's header lengthened",
         [](const QDir& folder) { lengthen_header(folder.filePath("auto.dbf"), 32); },
         "auto.dbf is damaged: its header is 5704 bytes long, where its fields take 5672."},
    };
    // Each damage gets a new folder, but the three commands then share it, so a command that
    // altered the damage would upset the ones after it.
    for (const auto& [damage, make, fault] : cases) {
        SCOPED_TRACE(damage);
        const QTemporaryDir temporary;
        const QString folder = temporary.filePath("data");
        ASSERT_EQ(run(SETUP_PROGRAM, {"create", folder}).status, 0);
        make(QDir(folder));
        const struct {
            const char* command;
            const char* cure;
            qsizetype times; ///< That the fault is named: a repair names what it left, then what is left.
        } commands[] = {{"verify", "Only the backup mends these", 1},
                        {"reindex", "nly the backup mends it", 1},
                        {"repair", "Only the backup mends these", 2}};
        for (const auto& [command, cure, times] : commands) {
            SCOPED_TRACE(command);
            const Finished finished = run(SETUP_PROGRAM, {command, folder});
            EXPECT_EQ(finished.status, 1);
            const std::string output = finished.output.toStdString();
            // The cure listed for reindex lacks its first letter, so it matches with a capital or
            // without.
            EXPECT_THAT(output, testing::HasSubstr(cure));
            EXPECT_EQ(finished.output.count(fault), times) << output;
            // Neither its rows nor its tags add a fault of their own, or a cure that would fail on them.
            EXPECT_EQ(finished.output.count("\n  "), 1) << output;
            EXPECT_THAT(
                output,
                testing::AllOf(testing::Not(testing::HasSubstr("reindex " + folder.toStdString() + " mends")),
                               testing::Not(testing::HasSubstr("widens")),
                               testing::Not(testing::HasSubstr("No key can be made")),
                               testing::Not(testing::HasSubstr("Every index has been rebuilt"))));
        }
    }
}

// A desk that is not yet updated must not send the newer desks' folder to the backup, which would lose their
// saves, nor change it.
TEST(SetupProgram, AJournalOfANewerKestroweIsSentToThatVersionByEveryCommand) {
    const QTemporaryDir temporary;
    const QString folder = temporary.filePath("data");
    ASSERT_EQ(run(SETUP_PROGRAM, {"create", folder}).status, 0);
    QFile journal(QDir(folder).filePath("tables.jnl"));
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    journal.write("Kestrowe journal, version 12.\r\n");
    journal.close();
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    // Reads the whole file and not just the line written, because the write replaced only the
    // front of whatever the file held already.
    const QByteArray newer = journal.readAll();
    journal.close();
    const std::string named =
        "tables.jnl was written by a newer Kestrowe (version 12); install that version on "
        "this desk.";
    for (const char* command : {"verify", "reindex", "repair"}) {
        SCOPED_TRACE(command);
        const Finished finished = run(SETUP_PROGRAM, {command, folder});
        EXPECT_EQ(finished.status, 1);
        const std::string output = finished.output.toStdString();
        EXPECT_THAT(output, testing::HasSubstr(named));
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("backup")));
        // Compared after each command, so the trace names the one that changed the journal.
        ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
        EXPECT_EQ(journal.readAll(), newer);
        journal.close();
    }
    // verify puts this fault under a heading of its own, apart from those that a command or the
    // backup would mend.
    EXPECT_THAT(
        run(SETUP_PROGRAM, {"verify", folder}).output.toStdString(),
        testing::HasSubstr("A newer Kestrowe wrote this folder, and this one leaves it as it is:\n  " +
                           QDir::toNativeSeparators(QDir(folder).filePath("tables.jnl")).toStdString() +
                           " was written by"));
}

} // namespace
} // namespace ksw
