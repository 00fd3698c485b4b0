// A QApplication that needs no display and looks as the program does.
#include "support/windows/offscreen.h"

#include "platform/forms/theme.h"

#include <QTemporaryFile>

#include <cstdio>

namespace ksw::testing {

std::unique_ptr<QApplication> offscreen_application(int& argc, char** argv) {
    // The platform's own desktop of 800 by 800 would be narrower than the main window.
    QTemporaryFile desktop;
    if (desktop.open()) {
        desktop.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1600, "height": 1000,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        desktop.flush();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + desktop.fileName().toLocal8Bit());
    // GLib's event dispatch does not survive being suspended on a fiber.
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("Kestrowe");
    QApplication::setQuitOnLastWindowClosed(false);
    forms::apply_theme();
    return application;
}

} // namespace ksw::testing
