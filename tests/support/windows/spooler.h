// The print spooler's queue that writes each job as a PDF file, for tests that print through the system's
// printers. scripts/start-spooler starts the spooler and makes the queue; the tests skip where there is none.
#pragma once

#include "support/windows/printed.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <ostream>

namespace ksw::testing {

/// A page as the queue wrote it, as it shows: the paper, turned by the page's rotation, and the part of it
/// that was printed on, in points.
struct Sheet {
    QSize paper;
    QRectF ink;

    bool is_on(QSize upright) const { return paper == upright || paper == upright.transposed(); }
    /// Whether the printing runs along the sheet's long side further than its short side could hold, as a
    /// landscape page does, turned on an upright sheet or not.
    bool reads_landscape() const {
        return std::max(ink.width(), ink.height()) > std::min(paper.width(), paper.height());
    }
};

inline void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.paper.width() << "x" << sheet.paper.height() << " printed on " << sheet.ink.width() << "x"
         << sheet.ink.height() << " at " << sheet.ink.left() << "," << sheet.ink.top();
}

/// The sheets of a PDF file; `scratch` is the path of a picture that may be overwritten.
inline std::vector<Sheet> sheets_of(const QString& file, const QString& scratch) {
    constexpr int dpi = 36;
    const QString info = output_of("pdfinfo", {"-f", "1", "-l", "100", file});
    static const QRegularExpression size(R"(^Page +\d+ size: +([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression rotation(R"(^Page +\d+ rot: +(\d+))",
                                             QRegularExpression::MultilineOption);
    std::vector<Sheet> sheets;
    auto turns = rotation.globalMatch(info);
    for (auto sizes = size.globalMatch(info); sizes.hasNext() && turns.hasNext();) {
        const auto found = sizes.next();
        QSizeF paper(found.captured(1).toDouble(), found.captured(2).toDouble());
        if (turns.next().captured(1).toInt() % 180 != 0)
            paper.transpose();
        const QString page = QString::number(sheets.size() + 1);
        output_of("pdftoppm", {"-gray", "-r", QString::number(dpi), "-f", page, "-l", page, "-singlefile",
                               file, scratch});
        const QImage picture(scratch + ".pgm");
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 160)
                    ink |= QRect(x, y, 1, 1);
        const double scale = paper.width() / picture.width();
        sheets.push_back(
            {paper.toSize(), QRectF(QPointF(ink.topLeft()) * scale, QSizeF(ink.size()) * scale)});
    }
    return sheets;
}

class PdfQueue {
public:
    /// Why nothing can be printed to the queue, or nothing. Makes it the default printer of this program.
    QString unusable() const {
        if (QPrinterInfo::printerInfo(name).isNull())
            return "The print spooler has no queue " + name +
                   "; scripts/start-spooler starts it and makes one.";
        if (!QDir(folder).exists())
            return "The queue's folder " + folder + " is missing.";
        // The spooler's own way to choose the default printer of one program.
        qputenv("LPDEST", name.toLocal8Bit());
        if (QPrinterInfo::defaultPrinter().printerName() != name)
            return "The queue cannot be made the default printer of the tests.";
        return {};
    }

    /// The files of the jobs of that title.
    QStringList files(const QString& title) const { return QDir(folder, title + "-job_*.pdf").entryList(); }

    /// Waits, a minute at most, until the spooler has finished a job of that title that wrote none of the
    /// files `before`, and reads what it wrote. Fails the test when there is none.
    std::vector<Sheet> finished(const QString& title, const QString& scratch,
                                const QStringList& before = {}) const {
        const QDeadlineTimer deadline(std::chrono::minutes(1));
        QString job;
        QString file;
        for (; !deadline.hasExpired(); QThread::msleep(50)) {
            for (const QString& found : files(title))
                if (file.isEmpty() && !before.contains(found)) {
                    file = QDir(folder).filePath(found);
                    job = QString("%1-%2 ").arg(name, found.section("-job_", -1).chopped(4));
                }
            if (!file.isEmpty() && !output_of("lpstat", {"-W", "not-completed", "-o", name}).contains(job))
                return sheets_of(file, scratch);
        }
        ADD_FAILURE() << "The queue wrote no whole PDF for " << title.toStdString() << " within a minute.";
        return {};
    }

    const QString name = from_environment("KESTROWE_TEST_QUEUE", "kestrowe-pdf");
    const QString folder = from_environment("KESTROWE_TEST_QUEUE_FOLDER", "/var/spool/kestrowe-pdf");

private:
    static QString from_environment(const char* variable, const QString& otherwise) {
        const QString value = qEnvironmentVariable(variable);
        return value.isEmpty() ? otherwise : value;
    }
};

} // namespace ksw::testing
