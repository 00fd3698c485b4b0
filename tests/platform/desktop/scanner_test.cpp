// What no test device of SANE does: an empty feeder, and a scan that never ends. A script is the scanner.
#include "platform/desktop/scanner.h"

#include "support/disk/folder_contents.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ksw::desktop {
namespace {

using namespace std::chrono_literals;

struct ScriptedScanner : ::testing::Test {
    ScriptedScanner() { qputenv("PATH", tools.path().toLocal8Bit() + ':' + path); }
    ~ScriptedScanner() override { qputenv("PATH", path); }

    Scan scan_whose_feeder(const QByteArray& does, const QString& into = {}, const QString& within = {}) {
        QFile script(tools.filePath("scanimage"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncase \"$*\" in\n"
                     "*--all-options*) echo '    --source Flatbed|ADF [Flatbed]';;\n"
                     "*=Flatbed*) printf glass > 0001.jpg;;\n"
                     "*=ADF*) " +
                     does + ";;\nesac\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        script.close();
        return Scan({"scripted", into.isEmpty() ? folder.path() : into, "page_", within});
    }

    /// What the pages hold, and then the fault.
    static QString outcome(Scan& scan) {
        while (!scan.wait(1s)) {
        }
        QStringList texts;
        for (const QString& page : scan.result().pages) {
            QFile file(page);
            texts << (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
        return texts.join(' ') + scan.result().fault;
    }

    const QByteArray path = qgetenv("PATH");
    QTemporaryDir tools, folder;
};

TEST_F(ScriptedScanner, TheGlassIsScannedOnlyWhenTheFeederGaveNothing) {
    Scan empty = scan_whose_feeder("exit 7");
    EXPECT_EQ(outcome(empty), "glass");
    Scan emptied = scan_whose_feeder("printf one > 0001.jpg; printf two > 0002.jpg; exit 7");
    EXPECT_EQ(outcome(emptied), "one two");
}

TEST_F(ScriptedScanner, ACancelledScanKeepsItsFinishedPages) {
    const QString begun = tools.filePath("begun");
    Scan scan = scan_whose_feeder("printf one > 0001.jpg; : > '" + begun.toUtf8() + "'; exec sleep 600");
    while (!QFile::exists(begun))
        ASSERT_FALSE(scan.wait(10ms));
    scan.cancel();
    EXPECT_EQ(outcome(scan), "one");
}

TEST_F(ScriptedScanner, PagesAreScannedIntoATrayOfTheDesksOwnAndNeverFiledThroughALinkSwappedIn) {
    // The documents' folder of a data folder, and a folder outside whose every entry is taken down.
    const QString data = folder.filePath("data"), docs = data + "/Scanned_Docs";
    const QTemporaryDir out;
    ASSERT_TRUE(QDir().mkpath(docs) && QDir().mkpath(out.filePath("docs/inner")));
    QFile kept(out.filePath("docs/inner/kept.txt"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
    kept.close();
    const auto before = testing::folder_contents(out.path());
    const QString where = tools.filePath("where");

    // While it scans, the scanner notes where it writes, and a colleague swaps the documents' folder for a
    // link to the outside one.
    const QByteArray swap = "mv '" + docs.toUtf8() + "' '" + data.toUtf8() + "/moved' && ln -s '" +
                            out.filePath("docs").toUtf8() + "' '" + docs.toUtf8() + "'";
    Scan scan = scan_whose_feeder("pwd > '" + where.toUtf8() + "'; printf one > 0001.jpg; " + swap +
                                      "; printf two > 0002.jpg; exit 7",
                                  docs, data);
    const QString result = outcome(scan);

    EXPECT_THAT(result.toStdString(), ::testing::HasSubstr("Scanned_Docs is a link to"));
    EXPECT_THAT(result.toStdString(), ::testing::HasSubstr("outside the data folder"));
    EXPECT_TRUE(scan.result().pages.isEmpty());
    EXPECT_EQ(testing::folder_contents(out.path()), before);
    QFile noted(where);
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    const QString tray = QString::fromLocal8Bit(noted.readAll()).trimmed();
    EXPECT_FALSE(tray.startsWith(data)) << tray.toStdString();
    // The pages that could not be filed stay in the tray, which the message names.
    EXPECT_THAT(result.toStdString(), ::testing::HasSubstr(QDir::toNativeSeparators(tray).toStdString()));
    EXPECT_TRUE(QFile::exists(tray + "/0002.jpg"));
    QDir(tray).removeRecursively();
}

} // namespace
} // namespace ksw::desktop
