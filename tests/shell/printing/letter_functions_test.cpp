// What letters say about dates and passengers.
#include "shell/printing/letter_functions.h"
#include "support/windows/print_qt.h"

#include <gtest/gtest.h>

namespace ksw {
namespace {

// Checks the text helpers for letters on plain values, with no office or window: written-out
// dates, a client's name taken from a task, and passenger lists taken from a memo. Both passenger
// functions get the same two memos, one regular and one loosely typed.
TEST(LetterFunctions, WriteDatesOut) {
    EXPECT_EQ(longform({2010, 1, 5}), "January 5, 2010");
    // The day is padded to two places, hence the leading blank before 5.
    EXPECT_EQ(spanish_date({2010, 1, 5}), " 5 de enero del 2010");
    EXPECT_EQ(spanish_date({1999, 12, 25}), "25 de diciembre del 1999");
    EXPECT_EQ(longform({}) + spanish_date({}), "");
}

TEST(LetterFunctions, ATasksClientReadsAsANameWhicheverScreenWroteIt) {
    // The last name fills the first 15 characters, and the padding is what marks this form.
    EXPECT_EQ(task_client("O'HARA-LEE     ANN          MARIE       20100104"), "O'Hara-Lee, Ann Marie");
    EXPECT_EQ(task_client("LEE, JR        AL                       20100104"), "Lee, Jr, Al");
    EXPECT_EQ(task_client("LEE            AL"), "Lee, Al") << "no accident date";
    for (const char* as_it_is : {"McCoy, Ann Marie", "WASHINGTON, GEORGINA", "General Purpose Task", ""})
        EXPECT_EQ(task_client(as_it_is), as_it_is);
}

TEST(LetterFunctions, ListThePassengersWhoAreClients) {
    // DOBSON starts with DOB and must still be read as a name.
    const QString two = "Lee, Ann M\r\nDOB = 01/02/1980\r\n*\r\nDOBSON, Al\r\nDOB = 03/04/1990\r\n";
    EXPECT_EQ(pass_list(two), "Lee, Ann M   DOB = 01/02/1980\r\nDOBSON, Al   DOB = 03/04/1990");
    const QString typed =
        "DOB: 1/2/90\r\nLee, Ann\r\ndob 01/02/1980\r\n*\r\nKim, Bo DOB 3/4/85\r\n  DOB-3/4/85";
    EXPECT_EQ(pass_list(typed),
              "   DOB: 1/2/90Lee, Ann   dob 01/02/1980\r\nKim, Bo    DOB 3/4/85     DOB-3/4/85");

    // An entry without a comma is cut to 20 characters. A line breaks after 50, so the fifty x's
    // and Lee, Ann become two entries.
    const std::pair<QString, QString> cases[] = {
        {two, "Passenger(s):  Ann M Lee  /  Al DOBSON  / "},
        {"", ""},
        {typed, "Passenger(s):  Ann Lee  /  Bo DOB 3/4/85 Kim  / "},
        {"*\r\n  \r\nDOB = 01/02/1980", ""},
        {"A name without any comma in it", "Passenger(s): A name without any c   / "},
        {QString(50, 'x') + "Lee, Ann", "Passenger(s): " + QString(20, 'x') + "   /  Ann Lee  / "},
    };
    for (const auto& [memo, line] : cases)
        EXPECT_EQ(getpasslist(memo), line);
}

} // namespace
} // namespace ksw
