// What the monkey makes of the widgets that it sees.
#pragma once

#include <QWidget>

namespace ksw::tools {

template <class... Widgets>
bool is(const QWidget& widget) {
    return (qobject_cast<const Widgets*>(&widget) || ...);
}

bool takes_text(const QWidget& widget);
/// The part that takes the mouse.
QWidget& surface_of(QWidget& control);
QString name_of(const QWidget& widget);
/// How likely it is to be worked. Left to plain chance, the monkey would be out of most screens before it had
/// tried anything in them.
int appeal_of(const QWidget& widget);
/// Adds the captions that lead to each command under the menu.
void collect_commands(const QWidget& menu, const QStringList& path, std::vector<QStringList>& commands);

} // namespace ksw::tools
