// Reading the lines of a list of passengers.
#include "data/passenger_lines.h"

#include <QString>
#include <gtest/gtest.h>

namespace ksw {
namespace {

// Puts single lines to `is_birth_date_line` and `is_passenger_name_line` and checks both answers
// for each. Every case carries one expected reading, so no line may count as both a date and a
// name, and a line marked `neither` has to be turned down by both functions.
enum class Reads { name, birth_date, neither };

TEST(PassengerLines, BirthDatesInTheFormsThatPeopleTypeAreNeverNames) {
    // What follows the three letters decides, not the letters alone: "DOB01/02/1990" is a date,
    // "DOBSON, Al" and "Dob, Ann" are names.
    const std::pair<const char*, Reads> cases[] = {
        {"DOB = 01/02/1990", Reads::birth_date},
        {"DOB =   /  /    ", Reads::birth_date},
        {"DOB 01/02/1990", Reads::birth_date},
        {"DOB: 1/2/90", Reads::birth_date},
        {"DOB-1/2/90", Reads::birth_date},
        {"DOB01/02/1990", Reads::birth_date},
        {"dob: 1/2/90", Reads::birth_date},
        {"   DOB = 01/02/1990", Reads::birth_date},
        {"DOB", Reads::birth_date},
        {"Lee, Ann", Reads::name},
        {"  Lee, Ann", Reads::name},
        {"DOBSON, Al", Reads::name},
        {"Dobbs, Kim", Reads::name},
        {"Dob, Ann", Reads::name},
        {"Lee, Ann DOB 01/02/1990", Reads::name},
        {"A name without a comma", Reads::name},
        {"*", Reads::neither},
        {" *", Reads::neither},
        {"*Lee, Ann", Reads::neither},
        {"", Reads::neither},
        {"   \t", Reads::neither},
    };
    for (const auto& [line, reads] : cases) {
        EXPECT_EQ(is_birth_date_line(QString(line)), reads == Reads::birth_date) << line;
        EXPECT_EQ(is_passenger_name_line(QString(line)), reads == Reads::name) << line;
    }
}

} // namespace
} // namespace ksw
