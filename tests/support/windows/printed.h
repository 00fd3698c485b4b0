// Reading what the program printed, with other people's tools.
#pragma once

#include <QProcess>

#include <stdexcept>

namespace ksw::testing {

/// What the program wrote to its output. Throws when it fails.
inline QString output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The text of each page, a printed line to a line, with single blanks and no empty lines.
inline QStringList pdf_pages(const QString& file) {
    QStringList pages = output_of("pdftotext", {"-layout", file, "-"}).split('\f');
    pages.removeLast();
    for (QString& page : pages) {
        QStringList lines = page.split('\n');
        for (QString& line : lines)
            line = line.simplified();
        lines.removeAll(QString());
        page = lines.join('\n');
    }
    return pages;
}

/// All pages, as a `std::string` for `HasSubstr`.
inline std::string pdf_text(const QString& file) {
    return pdf_pages(file).join('\n').toStdString();
}

} // namespace ksw::testing
