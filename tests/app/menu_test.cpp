// The menu of the wired program. A command that nobody fills in leaves its entry grey, and nothing else
// fails.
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

} // namespace
} // namespace ksw::testing
