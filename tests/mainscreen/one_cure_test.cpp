// Each fault of the data folder followed to its cure as an office would follow it: the words that a desk
// shows (at a refused save, at a read, or at the login), the cure that verify names for the same files, the
// cure run as the words say, and then a sound folder whose next save goes through.
#include "data/repair.h"
#include "mainscreen/office_scene.h"

#include <filesystem>
#include <map>

namespace ksw::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// The commands of kestrowe-setup that mend; a case whose cure is neither names the backup.
const QStringList commands = {"kestrowe-setup repair", "kestrowe-setup reindex"};

struct Scene : OfficeScene {
    // The position must lie inside the file. The length stays the same, so only the value of one
    // byte differs.
    void put_byte(const QString& name, qsizetype at, char byte) {
        QByteArray file = bytes(name);
        file[at] = byte;
        put_back(name, file);
    }
    /// Another program at work on a table, through python3-dbf.
    void other_program(const std::string& table, const std::string& change) {
        // The folder's path stands in single quotes for the shell and the Python text in double
        // quotes, so `change` may use single quotes, as add_fields('extra C(5)') does, but not
        // double ones. A result other than 0 means that the change was not made, and the case
        // would prove nothing.
        ASSERT_EQ(std::system(("cd '" + office.folder.path().toStdString() +
                               "' && /usr/bin/python3 -c \"import dbf; t = dbf.Table('" + table +
                               "'); t.open(dbf.READ_WRITE); t." + change + "; t.close()\"")
                                  .c_str()),
                  0);
    }
    /// Types Adams's address at an open desk, lets `meanwhile` happen to the folder, and saves twice: the
    /// words of the first refusal, whose fault the second must repeat, since the desk has named what it now
    /// reads.
    QString refused_save(const std::function<void()>& meanwhile) {
        // This desk closes when the function returns, so the cure that the caller runs next finds
        // no desk open.
        Driver user(office);
        user.go_to_client(adams);
        user.tab("Client Info");
        user.tab("2");
        user.type(auto_::cliadd, "1 Elm St");
        // The damage comes after the typing and before Save, so the desk has already read the
        // folder in its sound state.
        meanwhile();
        user.click("Save");
        // The words are read before the answer closes their box.
        const QString first = user.message();
        user.answer("This could not be completed");
        user.click("Save");
        // The same fault, in its own words where the desk no longer needs to say that it was replaced.
        const QString again = user.message();
        // Only the fault itself is compared, because the first box may also say that the table was
        // replaced. From "The table auto.dbf is damaged: it is older" the part "it is older" is
        // kept; without " is damaged: " it is what follows the first blank line.
        EXPECT_THAT(first.toStdString(),
                    HasSubstr((again.contains(" is damaged: ") ? again.section(" is damaged: ", 1)
                                                               : again.section("\n\n", 1))
                                  .toStdString()));
        user.answer("This could not be completed");
        // A refusal must not cost the user the typing: edit mode stays on and the address is still
        // in its field.
        EXPECT_TRUE(MainRoad::editing(user));
        EXPECT_EQ(user.text(auto_::cliadd), "1 Elm St");
        return first;
    }

    // A further row of auto.dbf for the case that cuts the table short: the desk stands on Adams,
    // and going to Carter makes it read the part that is gone.
    QString carter = office.add_client("Carter", "Cal", {{auto_::accdate, QDate(2009, 8, 1)}});
    /// Last night's copy, as the office keeps it.
    std::map<QString, QByteArray> backup;
};

// Takes the files that lie directly in the data folder, by bare name, and leaves out its
// subfolders. The cases look names up with at(), which throws for a name that was not copied.
std::map<QString, QByteArray> copy_of(const Scene& scene) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(scene.office.folder.path()).entryList(QDir::Files))
        files[name] = scene.bytes(name);
    return files;
}

// For each case the test makes a sound folder, copies it, damages it and collects what a desk
// says. Verify must then name the same cure, the cure is run, verify must find nothing, and a desk
// must show the old text and save a new one. The desk, verify and the cure follow one another, and
// none is open during the next.
TEST(OneCure, EveryFaultNamesTheCureThatVerifyNamesAndThatCureLetsTheNextSaveThrough) {
    using Step = std::function<void(Scene&)>;
    // The folder is opened for this step alone and let go when it returns. An empty `left` means
    // that repair has mended everything it met.
    const Step repair = [](Scene& scene) {
        tables::Database desk(to_path(scene.office.folder.path()));
        EXPECT_THAT(repair_folder(desk).left, IsEmpty());
    };
    const Step reindex = [](Scene& scene) {
        tables::Database desk(to_path(scene.office.folder.path()));
        EXPECT_THAT(rebuild_all_indexes(desk), IsEmpty());
    };
    // Gives a step that puts one file back as it was copied. The inner function keeps its own copy
    // of the pointer, since it runs long after this call has returned, and the cases pass string
    // literals, which last.
    const auto from_backup = [](const char* file) {
        return [file](Scene& scene) { scene.put_back(file, scene.backup.at(file)); };
    };
    // The words are matched as parts of the message, so a case lists only what sets its fault
    // apart. The cure is either a full command or "from the backup", which is neither command.
    const struct {
        const char* what;
        std::function<QString(Scene&)> seen; ///< Damages the folder, and gives the words that a desk shows.
        QStringList words;                   ///< Parts of them; "FOLDER" stands for the data folder.
        const char* cure;                    ///< The one that the desk and verify both name.
        Step run;
    } cases[] = {
        {"auto.dbf cut short under an open desk, which then reads the row that was cut",
         [](Scene& scene) {
             // The desk must already be open when the table shrinks, so that the loss is met by a
             // read and not at start-up.
             Driver user(scene.office);
             user.go_to_client(scene.adams);
             QFile table(scene.path("auto.dbf"));
             // The header still counts the rows that were there, while the last 100 bytes of the
             // file are gone.
             EXPECT_TRUE(table.resize(table.size() - 100));
             user.go_to_client(scene.carter);
             const QString words = user.message();
             user.answer("auto.dbf");
             return words;
         },
         {"The table auto.dbf is damaged: it is too short for its ",
          "Run kestrowe-setup repair FOLDER, which counts the rows that it holds; the rows that it lacks are "
          "only in the backup of FOLDER."},
         "kestrowe-setup repair",
         repair},
        {"auto.dbf put back with cp from last night's copy, under a desk that types",
         [](Scene& scene) {
             // Baker's change is made after the backup was taken, so the copy put back is older
             // than the journal records of the folder. Repair can therefore bring the table up to
             // date, and the backup is not the cure.
             scene.office.change(scene.baker, {{auto_::cliadd, "2 Oak Ave"}});
             return scene.refused_save([&scene] { scene.put_back("auto.dbf", scene.backup.at("auto.dbf")); });
         },
         {"The table auto.dbf was replaced while this desk had it open",
          "and takes no save to it until that is mended: it is older than the folder's journal records"},
         "kestrowe-setup repair",
         repair},
        {"a field added to auto.dbf by another program under a desk that types",
         [](Scene& scene) {
             return scene.refused_save(
                 [&scene] { scene.other_program("auto.dbf", "add_fields('extra C(5)')"); });
         },
         {"The table auto.dbf was rewritten by another program while this desk had it open: its fields are "
          "no longer those that this desk read"},
         "kestrowe-setup repair",
         repair},
        {"a field added to auto.dbf by another program under a desk that then opens the Find list",
         [](Scene& scene) {
             // The same damage as in the case before, but met by a desk that only reads: no save
             // is tried.
             Driver user(scene.office);
             user.go_to_client(scene.adams);
             scene.other_program("auto.dbf", "add_fields('extra C(5)')");
             user.click("Find");
             const QString words = user.message();
             user.answer("This could not be completed");
             // Its rows are no longer where the desk would read them, so no client is shown from it.
             user.click("Next Client");
             // The second read must repeat the refusal word for word; a different message, or
             // none, would mean that the desk had gone on with the table.
             EXPECT_EQ(user.message(), words);
             user.answer("This could not be completed");
             return words;
         },
         {"The table auto.dbf was rewritten by another program while this desk had it open"},
         "kestrowe-setup repair",
         repair},
        {"auto.cdx and auto.fpt of another office's folder copied in",
         [](Scene& scene) {
             // A second office has a data folder of its own, so its index and memo files are sound
             // in themselves but belong to another auto.dbf.
             Office elsewhere;
             elsewhere.change(elsewhere.add_client("Zed", "Zoe"), {{auto_::kindofinju, "Burns"}});
             for (const char* file : {"auto.cdx", "auto.fpt"})
                 scene.put_back(file, read_file(elsewhere.folder.filePath(file)));
             return scene.start_up_words();
         },
         {"The index file auto.cdx is damaged: it was not made for auto.dbf"},
         "kestrowe-setup reindex",
         [&reindex](Scene& scene) {
             // Two faults with different cures: start-up names the index first, and the memo file
             // comes to light once the index has been rebuilt.
             reindex(scene);
             // Then the memo file, which verify names next, with its own cure.
             tables::Database desk(to_path(scene.office.folder.path()));
             const QList<FolderFault> faults = verify_all_tables(desk);
             // The ASSERT guards faults[0] below. It leaves only this step, not the test.
             ASSERT_EQ(faults.size(), 1);
             EXPECT_THAT(
                 faults[0].text.toStdString(),
                 HasSubstr("auto.fpt is damaged: it was not written for auto.dbf: it belongs to another "
                           "table or another folder"));
             EXPECT_EQ(faults[0].cure, tables::Cure::backup);
             // auto.dbf has not changed since the backup, so the memo file of that copy still fits
             // it.
             scene.put_back("auto.fpt", scene.backup.at("auto.fpt"));
         }},
        {"auto.dbf put back from before a text was added to auto.fpt",
         [](Scene& scene) {
             // The new text reaches auto.fpt after the backup, so the table put back next knows
             // nothing of it. The memo file is the newer of the two here, and repair is enough.
             scene.office.change(scene.baker, {{auto_::kindofinju, "Broken wrist"}});
             scene.put_back("auto.dbf", scene.backup.at("auto.dbf"));
             return scene.start_up_words();
         },
         {"The table auto.dbf is damaged"},
         "kestrowe-setup repair",
         repair},
        {"auto.fpt put back from before another program added a field, which wrote it anew",
         [](Scene& scene) {
             // Adding the field rewrites the memo file along with the table, so the copy put back
             // next belongs to the table as it was before the field.
             scene.other_program("auto.dbf", "add_fields('extra C(5)')");
             scene.put_back("auto.fpt", scene.backup.at("auto.fpt"));
             return scene.start_up_words();
         },
         {"The memo file auto.fpt is damaged: it was written for auto.dbf before another program changed the "
          "fields of auto.dbf"},
         "from the backup",
         [&from_backup](Scene& scene) {
             // Both files have to come from the same copy: the table alone or the memo file alone
             // would leave the pair at odds. The field added by the other program is lost with it.
             from_backup("auto.dbf")(scene);
             from_backup("auto.fpt")(scene);
         }},
        {"auto.dbf of another office's folder copied in",
         [](Scene& scene) {
             Office elsewhere;
             elsewhere.change(elsewhere.add_client("Zed", "Zoe"), {{auto_::kindofinju, "Burns"}});
             // Only the table is foreign here, while the index and memo files are still this
             // folder's own, so putting back the one file is the whole cure.
             scene.put_back("auto.dbf", read_file(elsewhere.folder.filePath("auto.dbf")));
             return scene.start_up_words();
         },
         {"The table auto.dbf is damaged"},
         "from the backup",
         from_backup("auto.dbf")},
        {"the byte of auto.dbf's header that records its memo file's save set to 0",
         [](Scene& scene) {
             // One byte is changed and the rows are untouched, yet the cure is the backup: the
             // memo file still carries the mark of this table, which speaks for a damaged header.
             scene.put_byte("auto.dbf", 24, '\0');
             return scene.start_up_words();
         },
         {"The table auto.dbf is damaged: its header no longer records the save that last wrote its memo "
          "file auto.fpt, though auto.fpt carries the mark of auto.dbf, as a damaged header would be. It "
          "takes no change until auto.dbf is put back from the backup of FOLDER."},
         "from the backup",
         from_backup("auto.dbf")},
        {"a field renamed by another program after repair took the table with a field that it added",
         [&repair](Scene& scene) {
             scene.other_program("auto.dbf", "add_fields('extra C(5)')");
             // Repair accepts the added field first, so that the rename which follows is the only
             // fault left for start-up to name.
             repair(scene);
             scene.other_program("auto.dbf", "rename_field('extra', 'extrb')");
             return scene.start_up_words();
         },
         {"The table auto.dbf is damaged: another program has changed its fields (as one that renames a "
          "field does) since auto.fpt was written with them; a text of auto.fpt begins wherever a row "
          "points."},
         "kestrowe-setup repair",
         repair},
        {"a letter of a field's name in auto.dbf damaged, which looks like a rename",
         [](Scene& scene) {
             // The length of 7 takes in the zero that ends the name, so a longer name that begins
             // with CLIADD is not matched.
             const qsizetype name = scene.bytes("auto.dbf").indexOf(QByteArray("CLIADD\0", 7));
             // A search that finds nothing gives -1, and the next line would then overwrite the
             // first byte of the file.
             EXPECT_GT(name, 0);
             // The second letter changes, and CLIADD reads CJIADD. Unlike the renamed field of the
             // case before, this is one that the program itself needs, so the table is refused and
             // must come from the backup.
             scene.put_byte("auto.dbf", name + 1, 'J');
             return scene.start_up_words();
         },
         {"auto.dbf: CLIADD is missing"},
         "from the backup",
         from_backup("auto.dbf")},
        {"tickler.dbf's flags claim an index, where the table keeps no tags",
         [](Scene& scene) {
             // The flag promises tickler.cdx, which the folder does not have. The damage is in
             // another table than the one being typed into, and the save is refused all the same.
             return scene.refused_save([&scene] { scene.put_byte("tickler.dbf", 28, '\x01'); });
         },
         {"The index file tickler.cdx is missing.\n\nRun kestrowe-setup reindex FOLDER"},
         "kestrowe-setup reindex",
         reindex},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        // A new office for every case, so that no damage is carried over to the next.
        Scene scene;
        // Written before the copy is taken, so this text must survive either kind of cure; it is
        // looked for again at the end.
        scene.office.change(scene.adams, {{auto_::kindofinju, "Whiplash"}});
        scene.backup = copy_of(scene);
        const QString folder = QDir::toNativeSeparators(scene.office.folder.path());
        const QString seen = one.seen(scene);
        // Taken by value, because replace() changes the string in place and the table of cases is
        // const.
        for (QString words : one.words)
            EXPECT_THAT(seen.toStdString(), HasSubstr(words.replace("FOLDER", folder).toStdString()));
        // One cure: the desk names no other, and says what closing every desk costs where the cure needs it.
        for (const QString& other : commands) {
            // Where the cure is the backup, neither command equals it, so both must be absent from
            // the message.
            if (other != one.cure) {
                EXPECT_THAT(seen.toStdString(), Not(HasSubstr((other + ' ' + folder).toStdString())));
            }
        }
        if (QString(one.cure).startsWith("kestrowe-setup")) {
            EXPECT_THAT(seen.toStdString(),
                        HasSubstr(QString(one.cure).toStdString() +
                                  " works only while Kestrowe is closed at every desk, this one too."));
        }
        {
            // The block closes the folder again before the cure opens it.
            tables::Database desk(to_path(scene.office.folder.path()));
            const QList<FolderFault> faults = verify_all_tables(desk);
            // With no fault found there would be no cure to compare. This ASSERT ends the whole
            // test, and the cases after it are not run.
            ASSERT_THAT(faults, Not(IsEmpty()));
            const QString described = describe_faults(faults, folder);
            // Only the part that advises is searched. If that heading were absent, the result
            // would be empty and the check below would fail.
            const QString mend = described.section("To mend them: ", 1);
            EXPECT_THAT(mend.toStdString(), HasSubstr(QString(one.cure).toStdString()))
                << described.toStdString();
            for (const QString& other : commands) {
                if (other != one.cure) {
                    EXPECT_THAT(mend.toStdString(), Not(HasSubstr(other.toStdString())));
                }
            }
        }
        one.run(scene);
        {
            tables::Database desk(to_path(scene.office.folder.path()));
            // A new look at the folder from disk, so that the cure is not judged by its own
            // report.
            EXPECT_THAT(verify_all_tables(desk), IsEmpty());
        }
        Driver user(scene.office);
        user.go_to_client(scene.adams);
        user.tab("Client Info");
        user.tab("10");
        EXPECT_EQ(user.text(auto_::kindofinju), "Whiplash");
        user.tab("2");
        user.type(auto_::cliadd, "3 Ash Row");
        user.click("Save");
        // Leaving edit mode is the sign that the save went through; if it was refused, the words
        // of the box are printed with the failure.
        EXPECT_FALSE(MainRoad::editing(user)) << user.message().toStdString();
        // Read from the office's table and not from the screen, which would show the typing even
        // if it had not been stored.
        EXPECT_EQ(scene.office.stored(scene.adams, auto_::cliadd), "3 Ash Row");
    }
}

} // namespace
} // namespace ksw::testing
