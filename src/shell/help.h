// The help viewer. It shows the program's own pages, unless the office has named a site for them.
#pragma once

#include "platform/forms/buttons.h"
#include "shell/app.h"

#include <QUrl>

namespace ksw {

/// `subject` is "statutes", "naic", "medpaypip", "numerictextfields", "ticklersetup" or "scandocs".
QUrl help_topic_url(const App& app, const QString& subject);
QUrl getting_started_url(const App& app);

/// Modal. A PDF goes to the system's viewer instead.
void webvwr_net_hub(App& app, const QUrl& global_url);
/// The small picture, "Pop-Up Online Help", that opens the viewer on a topic.
forms::Button help_icon(App& app, const QString& subject);

} // namespace ksw
