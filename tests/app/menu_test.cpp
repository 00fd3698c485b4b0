// The menu of the wired program. A command that nobody fills in leaves its entry grey, and nothing else
// fails.
#include "shell/edit_mode.h"
#include "shell/session.h"
#include "support/driver/driver.h"

#include <QMenu>
#include <QMenuBar>

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

/// Each entry beneath `menu` as "pad > bar", with whether it can be chosen.
void collect(const QWidget& menu, const QString& path, std::map<QString, bool>& entries) {
    for (const QAction* entry : menu.actions()) {
        const QString name = path + entry->iconText();
        if (!entry->isSeparator())
            entries[name] = entry->isEnabled();
        if (const QMenu* popup = entry->menu())
            collect(*popup, name + " > ", entries);
    }
}

TEST(Menu, EveryEntryCanBeChosenAfterTheLogin) {
    Office office;
    Driver user(office);
    std::map<QString, bool> entries;
    collect(*user.window()->findChild<QMenuBar*>(), {}, entries);

    ASSERT_TRUE(entries.contains("Form Letters > Import Form Letters"));
    for (const auto& [name, enabled] : entries)
        EXPECT_TRUE(enabled) << name.toStdString();
}

/// The paths that are grey; each pad and each bar of the table of the menu is looked at.
QStringList greyed(Driver& user) {
    std::map<QString, bool> entries;
    collect(*user.window()->findChild<QMenuBar*>(), {}, entries);
    QStringList grey;
    for (const auto& [name, enabled] : entries) {
        if (!enabled)
            grey << name;
    }
    return grey;
}

TEST(Menu, AModuleThatKeepsTheMenuOutOfReachGreysItsPadsAndBarsButNotTheMainScreensEditMode) {
    Office office;
    Driver user(office);
    const QStringList out_of_reach{"About",
                                   "Form Letters",
                                   "Money Matters",
                                   "Reports",
                                   "Telephone",
                                   "Utilities > Ticklers Setup",
                                   "Utilities > User Definable Screen Setup",
                                   "Utilities > Workforce & Passwords Setup"};
    std::optional<InModule> module;
    const auto grey_while = [&](const QString& whereami) {
        user.act([&] { module.emplace(user.app(), whereami); });
        QStringList grey;
        for (const QString& name : greyed(user)) {
            // The popups of a grey pad go grey with it.
            if (std::none_of(out_of_reach.begin(), out_of_reach.end(),
                             [&](const QString& pad) { return name.startsWith(pad + " > "); }))
                grey << name;
        }
        user.act([&] { module.reset(); });
        return grey;
    };
    EXPECT_EQ(grey_while("ROLODEX"), out_of_reach);
    QStringList exit_too = out_of_reach;
    exit_too.insert(1, "File > Exit");
    EXPECT_EQ(grey_while("DATAFIELDS"), exit_too);
    EXPECT_THAT(greyed(user), ::testing::IsEmpty());

    user.act([&] { ASSERT_TRUE(turn_off_controls_mainscr(user.app())); });
    ASSERT_TRUE(user.app().state.edit_mode);
    EXPECT_THAT(greyed(user), ::testing::IsEmpty());
}

} // namespace
} // namespace ksw::testing
