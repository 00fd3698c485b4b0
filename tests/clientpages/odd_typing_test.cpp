// What the client pages store of a paste with control characters, and of more decimals than a box takes.
#include "clientpages/case_fixture.h"
#include "platform/fields/display.h"
#include "platform/forms/boxes/control_characters.h"

#include <QApplication>
#include <QClipboard>

namespace ksw::testing {
namespace {

using OddTyping = CaseTest;

TEST_F(OddTyping, APastedNameBecomesOneLineAndAThirdDecimalIsToldOf) {
    open_tab(2);
    QApplication::clipboard()->setText(QString("Ad\tams\r\nJr") + QChar(0) + "\x1b.");
    user.type(auto_::clilname, "");
    user.press(Qt::CTRL | Qt::Key_V);
    user.press(Qt::Key_Tab);
    EXPECT_THAT(user.notices(), ElementsAre(forms::one_line_notice));

    user.tab("6");
    user.enter(auto_::damage_set, "12.345");
    EXPECT_THAT(user.notices(),
                ElementsAre("This box takes only 2 digits after the decimal point. It holds 12.34."));
    save();
    EXPECT_EQ(office.stored(adams, auto_::clilname), "Ad ams Jr.");
    EXPECT_EQ(amount_text(office.stored(adams, auto_::damage_set)), "12.34");
}

} // namespace
} // namespace ksw::testing
