// Opening files and starting programs on the real desktop.
#include "platform/desktop/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace ksw::desktop {
namespace {

/// On Linux, Qt reports success as soon as `xdg-open` has started, even when that then finds no program.
bool has_associated_program([[maybe_unused]] const QString& file) {
#ifdef Q_OS_LINUX
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QProcess query;
    query.start("xdg-mime", {"query", "default", type.name()});
    return !query.waitForFinished(3000) || !query.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}

} // namespace

bool SystemDesktop::open(const QString& file_or_address) {
    if (file_or_address.startsWith("http://") || file_or_address.startsWith("https://"))
        return QDesktopServices::openUrl(QUrl(file_or_address));
    const QFileInfo file(file_or_address);
    return file.exists() && has_associated_program(file.absoluteFilePath()) &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool SystemDesktop::start(const QString& program, const QStringList& arguments,
                          const QString& working_folder) {
    return QFileInfo(program).isAbsolute() && QProcess::startDetached(program, arguments, working_folder);
}

} // namespace ksw::desktop
