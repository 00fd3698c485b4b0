// Asking `scanimage` for devices, their options and their pages.
#include "platform/desktop/scanner.h"

#include "platform/fields/confined_files.h"
#include "platform/tables/outcome.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <variant>

namespace ksw::desktop {
namespace {

using KeepWaiting = std::function<bool()>;

/// `scanimage` ends with SANE's status, and this one says that the feeder is empty.
constexpr int no_documents = 7;

struct Fault {
    QString text;
};

struct Answer {
    int status = -1;
    QString output{}, complaint{};
};

Answer scanimage(const QStringList& arguments, const KeepWaiting& keep_waiting, const QString& folder = {}) {
    const QString program = QStandardPaths::findExecutable("scanimage");
    if (program.isEmpty())
        return {.complaint = "The scanning software (SANE) is not installed."};
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments, QProcess::ReadOnly);
    while (!process.waitForFinished(50) && process.state() != QProcess::NotRunning) {
        if (keep_waiting())
            continue;
        // Asked politely first, so that it can stop the scanner's motor.
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
    }
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit)
        return {.complaint = process.errorString()};
    const QStringList messages = QString::fromLocal8Bit(process.readAllStandardError()).split('\n');
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            messages.filter("scanimage: ").join('\n').remove("scanimage: ")};
}

/// From a line of the device's options such as "--source Flatbed|ADF [Flatbed]", the first choice that
/// matches, as an argument. Empty when the device has none.
QStringList choice_of(const QString& options, const QString& option, const QString& pattern) {
    const QRegularExpression line("^ *" + option + R"( (.*) \[(?!inactive).*\]$)",
                                  QRegularExpression::MultilineOption);
    const QStringList choices = line.match(options).captured(1).split('|').filter(
        QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
    return choices.isEmpty() ? QStringList() : QStringList{option + '=' + choices.first()};
}

Answer scan_into(const QString& folder, const QString& device, const KeepWaiting& keep_waiting) {
    const QStringList named{"--device-name=" + device, "--format=jpeg"};
    Answer options = scanimage(named + QStringList{"--all-options"}, keep_waiting);
    if (options.status != 0)
        return options;
    const auto scan_from = [&](const QStringList& source) {
        return scanimage(named + source + choice_of(options.output, "--mode", "^(24.?bit )?colou?r") +
                             QStringList{"--resolution=200", "--batch=%04d.jpg"},
                         keep_waiting, folder);
    };
    const QStringList feeder = choice_of(options.output, "--source", "adf|feeder");
    const QStringList glass = choice_of(options.output, "--source", "flatbed");
    if (!feeder.isEmpty()) {
        Answer fed = scan_from(feeder);
        // Some versions end every batch with that status; a scan from the glass would replace its first page.
        if (fed.status == no_documents && !QDir(folder, "*.jpg").entryList(QDir::Files).isEmpty())
            return {.status = 0};
        if (fed.status != no_documents || glass.isEmpty())
            return fed;
    }
    // The glass is never empty, so a batch from it would not end.
    return scan_from(glass + QStringList{"--batch-count=1"});
}

QString within_of(const ScanRequest& request) {
    return request.within.isEmpty() ? request.folder : request.within;
}

/// The page's new path; a fault when it could not be moved.
std::variant<QString, Fault> file_page(const QString& page, const QString& tray, const ScanRequest& request) {
    const QDir folder(request.folder);
    const QString within = within_of(request);
    // Links that lead nowhere are listed too, and their names are taken all the same.
    QStringList taken;
    try {
        taken = confined_names(Confined(request.folder, within));
    } catch (const tables::Error& error) {
        return Fault{QString::fromUtf8(error.what())};
    }
    for (int number = 1;; ++number) {
        const QString name = request.prefix + QString::number(number).rightJustified(2, '0') + ".jpg";
        if (taken.contains(name, Qt::CaseInsensitive))
            continue;
        // The move never replaces, so a name that another desk has just taken is passed over too.
        try {
            if (move_confined(Confined(page, tray), Confined(folder.filePath(name), within)))
                return folder.filePath(name);
        } catch (const tables::Error& error) {
            return Fault{QString::fromUtf8(error.what())};
        }
    }
}

ScanResult scan(const ScanRequest& request, const KeepWaiting& keep_waiting) {
    QString device = request.device;
    if (device.isEmpty()) {
        const std::vector<Scanner> scanners = find_scanners(keep_waiting);
        if (scanners.empty())
            return {{}, keep_waiting() ? no_scanner_found : ""};
        device = scanners.front().device;
    }
    try {
        // A documents' folder that is a link leading out is refused before a page is scanned.
        make_confined_folder(Confined(request.folder, within_of(request)));
    } catch (const tables::Error& error) {
        return {{}, QString::fromUtf8(error.what())};
    }
    // The scanner writes by name, which a link swapped in under the shared folder would lead elsewhere. So
    // its tray is this desk's own, in a temporary folder that nobody else can write, and each page is then
    // moved into the documents' folder through the confined layer.
    QTemporaryDir tray(QDir(QDir::tempPath()).filePath("kestrowe-scan-XXXXXX"));
    if (!tray.isValid())
        return {{}, QDir::toNativeSeparators(QDir::tempPath()) + " cannot be written: " + tray.errorString()};

    const Answer answer = scan_into(tray.path(), device, keep_waiting);
    ScanResult result;
    if (answer.status != 0 && keep_waiting())
        result.fault = "The scanner reported a problem. " + answer.complaint;
    for (const QFileInfo& page : QDir(tray.path()).entryInfoList({"*.jpg"}, QDir::Files, QDir::Name)) {
        const auto filed = file_page(page.filePath(), tray.path(), request);
        if (const auto* fault = std::get_if<Fault>(&filed)) {
            tray.setAutoRemove(false);
            result.fault = fault->text + "\n\nSome pages could not be filed. They are in " +
                           QDir::toNativeSeparators(tray.path());
            break;
        }
        result.pages << std::get<QString>(filed);
    }
    return result;
}

} // namespace

std::vector<Scanner> find_scanners(const KeepWaiting& keep_waiting) {
    std::vector<Scanner> scanners;
    const Answer answer = scanimage({"--formatted-device-list=%d\t%v %m (%t)%n"}, keep_waiting);
    for (const QString& line : answer.output.split('\n').filter("\t"))
        scanners.push_back({line.section('\t', 0, 0), line.section('\t', 1)});
    return scanners;
}

Scan::Scan(ScanRequest request)
    : thread_(QThread::create([this, request = std::move(request)] {
          result_ = scan(request, [this] { return !cancelled_; });
      })) {
    thread_->start();
}

Scan::~Scan() {
    cancel();
    thread_->wait();
}

bool Scan::wait(std::chrono::milliseconds time) {
    return thread_->wait(QDeadlineTimer(time));
}

} // namespace ksw::desktop
