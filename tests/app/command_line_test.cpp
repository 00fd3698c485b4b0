// The program's command line, which must work without a display.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

// Runs the built program as a child process and judges it by its exit code and its output. The
// first test gives it no environment at all; the second gives it a temporary home and Qt's
// offscreen platform, and lets it go as far as its first window.
TEST(CommandLine, AnswersWithoutADisplay) {
    const struct {
        QStringList arguments;
        int exit_code;
        const char* says;
    } cases[] = {{{"--help"}, 0, "--run <NAME>"},
                 {{"--version"}, 0, "kestrowe 6."},
                 {{"--run", "nothing"}, 2, "\n  v_yes_no\n"},
                 {{"--run"}, 2, "Try --help."},
                 {{"stray"}, 2, "Unexpected argument 'stray'"}};
    for (const auto& call : cases) {
        QProcess program;
        // An empty environment replaces the inherited one, so no display variable of the machine
        // running the tests reaches the program.
        program.setProcessEnvironment(QProcessEnvironment());
        program.start(KESTROWE_PROGRAM, call.arguments);
        ASSERT_TRUE(program.waitForFinished(-1));
        // Answers that were asked for go to standard output with code 0; complaints go to standard
        // error with code 2, as does the list of names after an unknown `--run`.
        const QByteArray said =
            call.exit_code == 0 ? program.readAllStandardOutput() : program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), call.exit_code) << call.says;
        EXPECT_THAT(said.toStdString(), ::testing::HasSubstr(call.says));
    }
}

TEST(CommandLine, ChecksThatItStartsUpToItsFirstWindow) {
    const QTemporaryDir home;
    QProcessEnvironment environment;
    // Home and settings folders all point to the temporary folder, so a user's own settings cannot
    // sway the result.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.start(KESTROWE_PROGRAM, {"--check-start"});
    ASSERT_TRUE(program.waitForFinished(-1));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.readAllStandardOutput(), "kestrowe: the first window is open\n");
    // Nothing of a data folder was opened or made.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList());
}

} // namespace
} // namespace ksw::testing
