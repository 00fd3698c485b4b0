// Files of the data folder that are out of step with the rest of it, as a user meets them: an index or a memo
// file put back from an older copy, a row added by another program, a journal from an older copy or from
// another folder. Each is named with what mends it, no list leaves a client out, nothing is written beside
// them, and once mended the program shows what is stored.
#include "data/repair.h"
#include "mainscreen/office_scene.h"
#include "platform/tables/format/bytes.h"
#include "support/disk/dying_desk.h"
#include "support/header_edits.h"

#include <filesystem>

namespace ksw::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

/// Adams and Baker, then whatever each case does to the folder.
struct Folder : OfficeScene {
    /// The Find list, as "last | first" for each client.
    static QStringList find_list(Driver& user) {
        user.click("Find");
        QStringList names;
        for (const QString& line : user.lines())
            names << line.section(" | ", 0, 1);
        user.close_window();
        return names;
    }
};

/// Where a field of a table's rows lies, from its descriptor in the header.
struct Place {
    qsizetype at, width;
};
Place place_of(const QByteArray& table, const char* field) {
    const qsizetype first_row = static_cast<quint8>(table[8]) | static_cast<quint8>(table[9]) << 8;
    for (qsizetype descriptor = 32; descriptor + 32 <= first_row && table[descriptor] != '\r';
         descriptor += 32) {
        if (table.mid(descriptor, 11) == QByteArray(field).leftJustified(11, '\0'))
            return {static_cast<qsizetype>(tables::load_le(table.toStdString(), descriptor + 12, 4)),
                    static_cast<quint8>(table[descriptor + 16])};
    }
    ADD_FAILURE() << "No field " << field;
    return {0, 0};
}

/// What a plain DBF writer does to append a row, here a copy of the last one with other texts: the row
/// where the end mark was, a new end mark and a higher count, and nothing to the index or to header bytes
/// that it does not know.
QByteArray append_as_another_program(QByteArray table, const std::map<const char*, QByteArray>& texts) {
    const std::string header = table.left(32).toStdString();
    const qsizetype rows = static_cast<qsizetype>(tables::load_le(header, 4, 4));
    const qsizetype first_row = static_cast<qsizetype>(tables::load_le(header, 8, 2));
    const qsizetype length = static_cast<qsizetype>(tables::load_le(header, 10, 2));
    QByteArray row = table.mid(first_row + (rows - 1) * length, length);
    for (const auto& [field, text] : texts) {
        const Place place = place_of(table, field);
        row.replace(place.at, place.width, text.leftJustified(place.width, ' '));
    }
    table.truncate(first_row + rows * length);
    table += row + '\x1A';
    for (int byte = 0; byte < 4; ++byte)
        table[4 + byte] = static_cast<char>((rows + 1) >> (8 * byte));
    return table;
}

/// What every box adds to a cure that needs Kestrowe closed at every desk.
QString closed_everywhere(const char* command) {
    return QString("\n\nkestrowe-setup ") + command +
           " works only while Kestrowe is closed at every desk, this one too.";
}

/// Type Of Injuries as the client's page shows it, after the texts typed into it have been saved.
void shows_and_saves_injuries(Driver& user, const QString& client, const QString& shown,
                              const QString& typed) {
    user.go_to_client(client);
    user.tab("Client Info");
    user.tab("10");
    EXPECT_EQ(user.text(auto_::kindofinju), shown);
    user.type(auto_::kindofinju, typed);
    user.click("Save");
    EXPECT_FALSE(MainRoad::editing(user));
    user.go_to_client(client);
    EXPECT_EQ(user.text(auto_::kindofinju), typed);
}

/// The Find list holds Carter, whom the index had left out, beside the clients that it knew.
void lists_carter(Driver& user) {
    EXPECT_THAT(Folder::find_list(user), IsSupersetOf({"Adams | Ann", "Baker | Bob", "Carter | Cal"}));
}

TEST(OutOfStep, StartUpNamesTheFileAndItsCureAndAfterTheCureShowsWhatIsStored) {
    using Cure = std::function<void(tables::Database&)>;
    const Cure reindex = [](tables::Database& database) {
        EXPECT_THAT(rebuild_all_indexes(database), IsEmpty());
    };
    const Cure repair = [](tables::Database& database) {
        const Repaired repaired = repair_folder(database);
        EXPECT_THAT(repaired.left, IsEmpty());
        EXPECT_EQ(repaired.taken_back.filter("tables.jnl: set aside").size(), 1);
    };
    const Cure take_as_they_are = [](tables::Database& database) {
        const Repaired repaired = repair_folder(database);
        EXPECT_THAT(repaired.left, IsEmpty());
        EXPECT_THAT(repaired.taken_back.filter("auto.").join('\n').toStdString(), HasSubstr("taken as"));
    };
    const QString reindex_words =
        " To mend it, run kestrowe-setup reindex FOLDER, which rebuilds the indexes." +
        closed_everywhere("reindex");
    const auto carter_keeps_his_address = [](Folder&, Driver& user) {
        user.click("Find");
        user.double_click_line("Carter");
        user.tab("Client Info");
        user.tab("2");
        EXPECT_EQ(user.text(auto_::cliadd), "2 Oak Ave");
    };
    const QString repair_words =
        "; it was not applied. To go on without it, run kestrowe-setup repair FOLDER, which sets it aside "
        "and keeps a copy." +
        closed_everywhere("repair");
    const struct {
        const char* what;
        std::function<void(Folder&)> make;
        const char* named_file;
        QString words; ///< "FOLDER" stands for the data folder.
        Cure cure;
        std::function<void(Folder&, Driver&)> shows;
    } cases[] = {
        {"an older auto.cdx",
         [](Folder& folder) {
             const QByteArray older = folder.bytes("auto.cdx");
             folder.office.add_client("Carter", "Cal");
             folder.put_back("auto.cdx", older);
         },
         "auto.cdx",
         "The index file auto.cdx is damaged: it is older than auto.dbf, which has been saved since the "
         "index was last brought up to date, as a copy put back from an older moment would be; its lists "
         "would leave out rows." +
             reindex_words,
         reindex,
         [](Folder&, Driver& user) {
             lists_carter(user);
             user.click("Find");
             user.double_click_line("Carter");
             EXPECT_THAT(user.text("Text1").toStdString(), StartsWith("Carter, Cal"));
         }},
        {"a row appended to auto.dbf by another program",
         [](Folder& folder) {
             folder.put_back("auto.dbf", append_as_another_program(folder.bytes("auto.dbf"),
                                                                   {{"CLIENT_ID", "OTHERPROGRAM"},
                                                                    {"CLILNAME", "Carter"},
                                                                    {"CLIFNAME", "Cal"},
                                                                    {"CASENUM", "10-0003"}}));
         },
         "auto.cdx",
         "The index file auto.cdx is damaged: it knows 3 rows of auto.dbf, which holds 4 rows: another "
         "program has added rows without bringing the index up to date, so its lists would leave them "
         "out." +
             reindex_words,
         reindex, [](Folder&, Driver& user) { lists_carter(user); }},
        {"an unfinished save in an older tables.jnl",
         [](Folder& folder) {
             const QString carter = folder.office.add_client("Carter", "Cal");
             folder.office.change(carter, {{auto_::cliadd, "1 Elm St"}});
             const QByteArray older = unfinished(folder.bytes("tables.jnl"));
             folder.office.change(carter, {{auto_::cliadd, "2 Oak Ave"}});
             folder.put_back("tables.jnl", older);
         },
         "tables.jnl",
         "The journal tables.jnl holds an unfinished save from an older copy of this folder" + repair_words,
         repair, carter_keeps_his_address},
        {"an unfinished save in another folder's tables.jnl",
         [](Folder& folder) {
             Office elsewhere;
             const QString zed = elsewhere.add_client("Zed", "Zoe");
             elsewhere.change(zed, {{auto_::clilname, "Other office"}});
             folder.put_back("tables.jnl", unfinished(read_file(elsewhere.folder.filePath("tables.jnl"))));
         },
         "tables.jnl", "The journal tables.jnl holds an unfinished save from another folder" + repair_words,
         repair,
         [](Folder& folder, Driver& user) {
             EXPECT_EQ(folder.office.rows(auto_::table)[1][auto_::clilname], "Adams");
             EXPECT_THAT(Folder::find_list(user).filter("Other office"), IsEmpty());
             user.go_to_client(folder.adams);
             EXPECT_THAT(user.text("Text1").toStdString(), StartsWith("Adams, Ann"));
         }},
        {"an unfinished save that a folder planted in the place of its file keeps from being carried out",
         [](Folder& folder) {
             // A save that would write tele.dbf, then put in place auto.dbf.tmp, which is a folder.
             const auto step = [](char letter, const std::string& name, const std::string& bytes) {
                 return letter + tables::le_bytes(4, name.size()) + tables::le_bytes(4, 0) +
                        tables::le_bytes(8, bytes.size()) + name + bytes;
             };
             const std::string steps = step('W', "tele.dbf", "x") + step('R', "auto.dbf.tmp", "auto.dbf");
             constexpr std::size_t header = tables::JournalHeader::size;
             std::string journal =
                 folder.bytes("tables.jnl").toStdString().substr(0, 2 * header + tables::LatestSaves::size);
             tables::store_le(journal, header, 8, steps.size());
             tables::store_le(journal, header + 8, 8, tables::checksum(steps));
             folder.put_back("tables.jnl", QByteArray::fromStdString(journal + steps));
             make_folder(folder.path("auto.dbf.tmp"));
             write_file(folder.path("auto.dbf.tmp/kept.txt"), "kept");
         },
         "tables.jnl",
         "The journal tables.jnl holds an unfinished save that cannot be carried out: FOLDER/auto.dbf.tmp is "
         "a "
         "folder; it was not applied. To go on without it, run kestrowe-setup repair FOLDER, which sets it "
         "aside and keeps a copy, and then remove the folder FOLDER/auto.dbf.tmp, which Kestrowe never makes "
         "there." +
             closed_everywhere("repair"),
         [](tables::Database& database) {
             const Repaired repaired = repair_folder(database);
             EXPECT_THAT(repaired.left, IsEmpty());
             EXPECT_EQ(repaired.taken_back.filter("tables.jnl: set aside").size(), 1);
             std::filesystem::remove_all(database.folder() / "auto.dbf.tmp");
         },
         [](Folder& folder, Driver& user) {
             user.go_to_client(folder.adams);
             EXPECT_THAT(user.text("Text1").toStdString(), StartsWith("Adams, Ann"));
         }},
        {"an unfinished save in the tables.jnl of a copy of the folder that was saved apart",
         [](Folder& folder) {
             const QString carter = folder.office.add_client("Carter", "Cal");
             const QDir copy = folder.office.make_folder();
             std::filesystem::copy(to_path(folder.office.folder.path()), to_path(copy.path()),
                                   std::filesystem::copy_options::recursive |
                                       std::filesystem::copy_options::overwrite_existing);
             {
                 DyingDesk dying;
                 tables::Database apart(to_path(copy.path()), dying);
                 tables::Cursor clients = apart.open(auto_::table);
                 while (clients.value(auto_::clilname.stored_name()) != tables::Value(std::string("Carter")))
                     ASSERT_TRUE(clients.next());
                 ASSERT_TRUE(clients.write_value(auto_::cliadd.stored_name(), std::string("1 Elm St")));
             }
             folder.office.change(carter, {{auto_::cliadd, "2 Oak Ave"}});
             folder.put_back("tables.jnl", read_file(copy.filePath("tables.jnl")));
         },
         "tables.jnl",
         "The journal tables.jnl holds an unfinished save from a copy of this folder that was saved apart" +
             repair_words,
         repair, carter_keeps_his_address},
        {"an unfinished save in tables.jnl whose step names a file above the folder",
         [](Folder& folder) {
             // The notice, the header and the record of the latest saves, then one step, with its checksum.
             const std::string name = "../x.dbf";
             const std::string step = 'W' + tables::le_bytes(4, name.size()) + tables::le_bytes(4, 0) +
                                      tables::le_bytes(8, 1) + name + "x";
             std::string journal = folder.bytes("tables.jnl").left(2048).toStdString();
             tables::store_le(journal, 512, 8, step.size());
             tables::store_le(journal, 520, 8, tables::checksum(step));
             folder.put_back("tables.jnl", QByteArray::fromStdString(journal + step));
         },
         "tables.jnl",
         "The journal tables.jnl holds an unfinished save that cannot be read, since it names a file outside "
         "its folder" +
             repair_words,
         repair,
         [](Folder& folder, Driver& user) {
             EXPECT_FALSE(QFileInfo::exists(folder.path("../x.dbf")));
             EXPECT_THAT(Folder::find_list(user), IsSupersetOf({"Adams | Ann", "Baker | Bob"}));
         }},
        {"auto.dbf alone put back from an older copy, beside its newer index and memo file",
         [](Folder& folder) {
             folder.office.change(folder.adams, {{auto_::kindofinju, "Whiplash"}});
             const QByteArray older = folder.bytes("auto.dbf");
             folder.office.change(folder.adams, {{auto_::kindofinju, "Whiplash, and a sore neck"}});
             folder.office.add_client("Carter", "Cal");
             folder.put_back("auto.dbf", older);
         },
         "auto.dbf",
         "The table auto.dbf is damaged: it is older than its index auto.cdx, which holds saves that the "
         "table "
         "does not, as a copy put back from an older moment would be. Put back auto.dbf and auto.cdx "
         "together, "
         "from one copy of the backup of FOLDER; to go on with the table as it is, run kestrowe-setup repair "
         "FOLDER, which takes it as it is and rebuilds its index." +
             closed_everywhere("repair"),
         take_as_they_are,
         [](Folder& folder, Driver& user) {
             EXPECT_THAT(Folder::find_list(user).filter("Carter"), IsEmpty());
             shows_and_saves_injuries(user, folder.adams, "Whiplash", "Whiplash, and a stiff back");
         }},
        {"a field added to auto.dbf by another program, which writes auto.fpt anew",
         [](Folder& folder) {
             folder.office.change(folder.adams, {{auto_::kindofinju, "Whiplash"}});
             folder.office.change(folder.baker, {{auto_::kindofinju, "Broken wrist"}});
             folder.office.change(folder.adams, {{auto_::kindofinju, "Whiplash, and a sore neck"}});
             ASSERT_EQ(std::system(("cd '" + folder.office.folder.path().toStdString() +
                                    "' && /usr/bin/python3 -c \"import dbf; t = dbf.Table('auto.dbf'); "
                                    "t.open(dbf.READ_WRITE); t.add_fields('extra C(5)'); t.close()\"")
                                       .c_str()),
                       0);
         },
         "auto.fpt",
         "The memo file auto.fpt is damaged: another program has written it anew with auto.dbf, as one that "
         "adds or drops a field, or packs the table, does; a text of it begins wherever a row of auto.dbf "
         "points. No row shows its texts, and auto.dbf takes no change, until kestrowe-setup repair FOLDER "
         "takes "
         "the two as they are." +
             closed_everywhere("repair"),
         take_as_they_are,
         [](Folder& folder, Driver& user) {
             user.go_to_client(folder.baker);
             user.tab("Client Info");
             user.tab("10");
             EXPECT_EQ(user.text(auto_::kindofinju), "Broken wrist");
             shows_and_saves_injuries(user, folder.adams, "Whiplash, and a sore neck",
                                      "Whiplash, and a stiff back");
         }},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        Folder folder;
        one.make(folder);
        const QByteArray named = folder.bytes(one.named_file), table = folder.bytes("auto.dbf");

        EXPECT_EQ(
            folder.start_up_words(),
            QString(one.words).replace("FOLDER", QDir::toNativeSeparators(folder.office.folder.path())));
        EXPECT_EQ(folder.bytes(one.named_file), named);
        EXPECT_EQ(folder.bytes("auto.dbf"), table);

        tables::Database desk(to_path(folder.office.folder.path()));
        one.cure(desk);
        EXPECT_THAT(verify_all_tables(desk), IsEmpty());
        Driver user(folder.office);
        one.shows(folder, user);
    }
}

// A copy of auto.dbf put back with cp while the desk types: Save lands in neither file, and goes through once
// the newest is back, without a restart.
TEST(OutOfStep, ATablePutBackUnderAnOpenDeskTakesNoSaveUntilTheNewestIsBack) {
    Folder folder;
    const QByteArray older = folder.bytes("auto.dbf");
    folder.office.add_client("Carter", "Cal");
    Driver user(folder.office);
    user.go_to_client(folder.adams);
    user.tab("Client Info");
    user.tab("2");
    user.type(auto_::cliadd, "1 Elm St");
    const QByteArray newest = folder.bytes("auto.dbf");
    folder.put_back("auto.dbf", older);

    user.click("Save");
    EXPECT_THAT(user.message().toStdString(),
                StartsWith("This could not be completed:\n\nThe table auto.dbf was replaced while this desk "
                           "had it open, as when a copy is put back over it or another program writes it. "
                           "Nothing was stored, and what was typed is kept."));
    user.answer("auto.dbf");
    EXPECT_TRUE(MainRoad::editing(user));
    EXPECT_EQ(user.text(auto_::cliadd), "1 Elm St");
    EXPECT_EQ(folder.bytes("auto.dbf"), older);

    folder.put_back("auto.dbf", newest);
    user.click("Save");
    EXPECT_FALSE(MainRoad::editing(user));
    EXPECT_EQ(folder.office.stored(folder.adams, auto_::cliadd), "1 Elm St");
    EXPECT_THAT(Folder::find_list(user), IsSupersetOf({"Adams | Ann", "Baker | Bob", "Carter | Cal"}));
}

// Desk B saves after the copy was taken, and the copy is then put back with cp: desk A catches up on B's save
// and finds the older table, which its Save names as the start-up does, keeping what was typed; verify names
// it.
TEST(OutOfStep, ATablePutBackAfterAColleaguesSaveIsNamedAsAtTheStartUp) {
    Folder folder;
    std::map<QString, QByteArray> older;
    for (const char* name : {"auto.dbf", "auto.cdx", "auto.fpt"})
        older[name] = folder.bytes(name);
    QString refused;
    {
        Driver user(folder.office);
        user.go_to_client(folder.adams);
        user.tab("Client Info");
        user.tab("2");
        user.type(auto_::cliadd, "1 Elm St");
        folder.office.change(folder.baker, {{auto_::cliadd, QString("2 Oak St")}});
        for (const auto& [name, bytes] : older)
            folder.put_back(name, bytes);

        user.click("Save");
        refused = user.message();
        user.answer("auto.dbf");
        EXPECT_TRUE(MainRoad::editing(user));
        EXPECT_EQ(user.text(auto_::cliadd), "1 Elm St");
        for (const auto& [name, bytes] : older)
            EXPECT_EQ(folder.bytes(name), bytes) << name.toStdString();
    }
    const QString fault = folder.start_up_words();
    EXPECT_THAT(fault.toStdString(), HasSubstr("auto.dbf is damaged: it is older than the folder's journal"));
    EXPECT_THAT(refused.toStdString(), HasSubstr(fault.toStdString()));
    tables::Database desk(to_path(folder.office.folder.path()));
    QStringList named;
    for (const FolderFault& found : verify_all_tables(desk))
        named << found.text;
    EXPECT_THAT(named.join("\n").toStdString(), HasSubstr("auto.dbf"));
}

// Desk B saves, and an older auto.dbf is then put back with cp under desk A, whose next action does not save
// to it: a save to auto2 alone, which is refused with what was typed kept, or a move to another client, which
// shows the table as it is. Either names the older table once, in the words of the start-up, and nothing
// after it names it again; once the newest auto.dbf is back, saves go through with no word.
TEST(OutOfStep, ATablePutBackUnderADeskThatSavesElsewhereIsNamedOnceAtItsNextAction) {
    struct Case {
        const char* action;
        std::function<void(Folder&, Driver&)> act;
        bool refused;
    };
    const std::vector<Case> cases{
        {"a save that touches only auto2",
         [](Folder&, Driver& user) {
             user.tab("Client Info");
             user.tab("14");
             user.type(auto2::storagebox, "7");
             user.click("Save");
         },
         true},
        {"a move to another client", [](Folder& folder, Driver& user) { user.go_to_client(folder.baker); },
         false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.action);
        Folder folder;
        const QByteArray older = folder.bytes("auto.dbf");
        Driver user(folder.office);
        user.app().database.set_look_interval(0ms);
        user.go_to_client(folder.adams);
        folder.office.change(folder.baker, {{auto_::cliadd, QString("2 Oak St")}});
        const QByteArray newest = folder.bytes("auto.dbf");
        folder.put_back("auto.dbf", older);
        const QString fault = folder.start_up_words();
        EXPECT_THAT(fault.toStdString(),
                    HasSubstr("auto.dbf is damaged: it is older than the folder's journal"));

        one.act(folder, user);
        EXPECT_THAT(user.message().toStdString(), HasSubstr(fault.toStdString()));
        user.answer("auto.dbf");
        EXPECT_EQ(MainRoad::editing(user), one.refused);
        if (one.refused) {
            EXPECT_EQ(user.text(auto2::storagebox), "7");
        } else {
            user.go_to_client(folder.adams);
            user.go_to_client(folder.baker);
            EXPECT_EQ(user.message(), "");
            user.go_to_client(folder.adams);
            user.tab("Client Info");
            user.tab("14");
            user.type(auto2::storagebox, "7");
        }
        EXPECT_EQ(folder.bytes("auto.dbf"), older);

        folder.put_back("auto.dbf", newest);
        user.tab("2");
        user.type(auto_::cliadd, "1 Elm St");
        user.click("Save");
        EXPECT_EQ(user.message(), "");
        EXPECT_FALSE(MainRoad::editing(user));
        EXPECT_EQ(folder.office.stored(folder.adams, auto_::cliadd), "1 Elm St");
        EXPECT_EQ(folder.office.stored(folder.adams, auto2::storagebox), "7");
        EXPECT_EQ(folder.office.stored(folder.baker, auto_::cliadd), "2 Oak St");
    }
}

// Desk B saves Adams's injuries after the backup and desk A shows them; the whole backup is copied back in
// place and desk C saves Baker's injuries, which the shorter memo file puts where Adams's text lay. Desk A
// shows Baker's own text, and what it saves there is Baker's.
TEST(OutOfStep, AfterTheWholeFolderIsRestoredEachClientShowsOnlyItsOwnText) {
    Folder folder;
    std::map<QString, QByteArray> backup;
    for (const QString& name : folder.office.folder.entryList(QDir::Files))
        backup[name] = folder.bytes(name);
    folder.office.change(folder.adams, {{auto_::kindofinju, QString("Adams's injuries")}});
    Driver user(folder.office);
    user.go_to_client(folder.adams);
    user.tab("Client Info");
    user.tab("10");
    ASSERT_EQ(user.text(auto_::kindofinju), "Adams's injuries");

    for (const auto& [name, bytes] : backup)
        folder.put_back(name, bytes);
    folder.office.change(folder.baker, {{auto_::kindofinju, QString("Baker's injuries")}});
    shows_and_saves_injuries(user, folder.baker, "Baker's injuries", "Baker's injuries - seen at desk A");
    EXPECT_EQ(folder.office.stored(folder.baker, auto_::kindofinju), "Baker's injuries - seen at desk A");
    EXPECT_EQ(folder.office.stored(folder.adams, auto_::kindofinju), "");
    tables::Database desk(to_path(folder.office.folder.path()));
    EXPECT_THAT(verify_all_tables(desk), IsEmpty());
}

// A desk that is not yet updated names the version to install, and touches nothing.
TEST(OutOfStep, AJournalOfANewerKestroweNamesTheVersionToInstall) {
    Folder folder;
    QByteArray newer = folder.bytes("tables.jnl");
    newer.replace(0, 29, "Kestrowe journal, version 5.\r");
    folder.put_back("tables.jnl", newer);
    const QByteArray table = folder.bytes("auto.dbf");
    EXPECT_EQ(
        folder.start_up_words(),
        "The journal tables.jnl was written by a newer Kestrowe (version 5); install that version on this "
        "desk.");
    tables::Database desk(to_path(folder.office.folder.path()));
    const QList<FolderFault> faults = verify_all_tables(desk);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].cure, tables::Cure::newer_program);
    EXPECT_EQ(folder.bytes("tables.jnl"), newer);
    EXPECT_EQ(folder.bytes("auto.dbf"), table);
}

// The office has no newer auto.fpt: the login says which clients' texts it lacks, and repair takes it as it
// is, emptying those, so that every client takes changes again.
TEST(OutOfStep, AnOlderMemoFileIsNamedAtTheLoginWithTheTextsLostAndRepairLetsTheOfficeGoOn) {
    Folder folder;
    folder.office.change(folder.adams, {{auto_::kindofinju, "Whiplash"}});
    const QByteArray older = folder.bytes("auto.fpt");
    // A name beyond ASCII, which the table holds in its code page, is named as the office typed it.
    folder.office.change(folder.baker, {{auto_::kindofinju, "Broken wrist"}, {auto_::clifname, "Bénédicte"}});
    const QString baker =
        "Baker, Bénédicte (case " + folder.office.rows(auto_::table)[2][auto_::casenum] + ")";
    folder.put_back("auto.fpt", older);
    const QByteArray table = folder.bytes("auto.dbf");
    const QString place = QDir::toNativeSeparators(folder.office.folder.path());

    EXPECT_EQ(
        folder.start_up_words(),
        "The memo file auto.fpt is damaged: it is older than auto.dbf, as a copy put back from an older "
        "moment would be: it does not hold 1 text that rows of auto.dbf point to. It takes no new memo, "
        "and auto.dbf no change, until the auto.fpt that goes with auto.dbf is put back from the backup "
        "of " +
            place + ". If no newer auto.fpt is left, run kestrowe-setup repair " + place +
            ", which takes it as it is and empties the texts that it does not hold, naming each. The "
            "texts that it does not hold are those of " +
            baker + ": kindofinju." + closed_everywhere("repair"));
    EXPECT_EQ(folder.bytes("auto.fpt"), older);
    EXPECT_EQ(folder.bytes("auto.dbf"), table);

    {
        tables::Database desk(to_path(folder.office.folder.path()));
        const Repaired repaired = repair_folder(desk);
        EXPECT_THAT(repaired.left, IsEmpty());
        EXPECT_EQ(
            repaired.taken_back,
            QStringList{"auto.fpt: taken as it is, though older than auto.dbf. These texts were not in it, "
                        "and are now empty: " +
                        baker + ": kindofinju."});
        EXPECT_THAT(verify_all_tables(desk), IsEmpty());
    }
    Driver user(folder.office);
    const struct {
        QString client;
        QString shown;
        QString typed;
    } clients[] = {{folder.adams, "Whiplash", "Whiplash, and a sore neck"},
                   {folder.baker, "", "Broken wrist"}};
    for (const auto& client : clients) {
        SCOPED_TRACE(client.typed.toStdString());
        user.go_to_client(client.client);
        user.tab("Client Info");
        user.tab("10");
        EXPECT_EQ(user.text(auto_::kindofinju), client.shown);
        user.type(auto_::kindofinju, client.typed);
        user.click("Save");
        EXPECT_FALSE(MainRoad::editing(user));
    }
    const auto rows = folder.office.rows(auto_::table);
    EXPECT_EQ(rows[1][auto_::kindofinju], "Whiplash, and a sore neck");
    EXPECT_EQ(rows[2][auto_::kindofinju], "Broken wrist");
}

// A text that the memo file no longer holds where the row points, as damage leaves it.
TEST(OutOfStep, ATextThatCannotBeFoundIsNamedInItsBoxWhichRefusesTypingInWords) {
    Folder folder;
    folder.office.change(folder.adams, {{auto_::kindofinju, "Whiplash"}});
    folder.office.change(folder.baker, {{auto_::kindofinju, "Broken wrist"}});
    QByteArray memos = folder.bytes("auto.fpt");
    const qsizetype text = memos.indexOf("Whiplash");
    ASSERT_GT(text, 8);
    memos[text - 5] = '\0'; // The kind of the block, which says text.
    folder.put_back("auto.fpt", memos);
    const QByteArray table = folder.bytes("auto.dbf");

    Driver user(folder.office);
    user.go_to_client(folder.adams);
    user.tab("Client Info");
    user.tab("10");
    const QString named = user.message();
    EXPECT_EQ(named,
              "This could not be completed:\n\nThe memo file auto.fpt is damaged: the text of Type Of "
              "Injuries (enter below) on this row could not be found in auto.fpt, so the box shows none and "
              "takes no typing (there is no memo at block " +
                  QString::number((text - 8) / 64) +
                  ").\n\nNeither kestrowe-setup reindex nor "
                  "kestrowe-setup repair mends it: put back auto.fpt from the backup of " +
                  QDir::toNativeSeparators(folder.office.folder.path()) + ". kestrowe-setup verify " +
                  QDir::toNativeSeparators(folder.office.folder.path()) +
                  " names whatever else is wrong in the folder.");
    user.answer("auto.fpt");
    EXPECT_EQ(user.text(auto_::kindofinju), "");
    user.click(auto_::kindofinju); // To type there.
    EXPECT_EQ(user.message(), named);
    user.answer("auto.fpt");
    EXPECT_EQ(user.text(auto_::kindofinju), "");
    EXPECT_EQ(folder.bytes("auto.fpt"), memos);
    EXPECT_EQ(folder.bytes("auto.dbf"), table);

    user.go_to_client(folder.baker);
    EXPECT_EQ(user.text(auto_::kindofinju), "Broken wrist");
}

} // namespace
} // namespace ksw::testing
