// What no test device of SANE does: an empty feeder, and a scan that never ends. A script is the scanner.
#include "platform/desktop/scanner.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ksw::desktop {
namespace {

using namespace std::chrono_literals;

struct ScriptedScanner : ::testing::Test {
    ScriptedScanner() { qputenv("PATH", tools.path().toLocal8Bit() + ':' + path); }
    ~ScriptedScanner() override { qputenv("PATH", path); }

    Scan scan_whose_feeder(const QByteArray& does) {
        QFile script(tools.filePath("scanimage"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncase \"$*\" in\n"
                     "*--all-options*) echo '    --source Flatbed|ADF [Flatbed]';;\n"
                     "*=Flatbed*) printf glass > 0001.jpg;;\n"
                     "*=ADF*) " +
                     does + ";;\nesac\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        script.close();
        return Scan({"scripted", folder.path(), "page_"});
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

} // namespace
} // namespace ksw::desktop
