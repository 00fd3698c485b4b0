// The program's command line, which must work without a display.
#include <QProcess>
#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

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
        program.setProcessEnvironment(QProcessEnvironment());
        program.start(KESTROWE_PROGRAM, call.arguments);
        ASSERT_TRUE(program.waitForFinished(-1));
        const QByteArray said =
            call.exit_code == 0 ? program.readAllStandardOutput() : program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), call.exit_code) << call.says;
        EXPECT_THAT(said.toStdString(), ::testing::HasSubstr(call.says));
    }
}

} // namespace
} // namespace ksw::testing
