// The system's printers, through Qt, and the folder that stands in for them.
#include "platform/reportwriter/printer.h"

#include "platform/reportwriter/error.h"
#include "platform/reportwriter/output/pdf.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ksw::reportwriter {
namespace {

/// What the user chose in the dialog: the range, the order, and copies that the printer cannot make itself.
std::vector<int> pages_to_print(const QPrinter& printer, int count) {
    std::vector<int> once;
    for (int index = 0; index < count; ++index)
        if (printer.pageRanges().isEmpty() || printer.pageRanges().contains(index + 1))
            once.push_back(index);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(once.begin(), once.end());
    std::vector<int> all;
    for (int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copies > 0; --copies)
        all.insert(all.end(), once.begin(), once.end());
    return all;
}

PrintResult send(const Pages& pages, QPrinter& printer, const Progress& progress) {
    const std::vector<int> chosen = pages_to_print(printer, pages.count());
    if (chosen.empty())
        return {PrintStatus::failed, "The report has none of the chosen pages."};
    QPainter painter;
    // Where the print system cannot take a job back, the job is finished, and is reported as printed.
    const Progress unless_too_late = [&](std::int64_t done, std::int64_t total) {
        return !progress || progress(done, total) || !printer.abort();
    };
    try {
        if (painter.begin(&printer) && pages.paint(painter, printer, chosen, unless_too_late) &&
            painter.end() && printer.printerState() != QPrinter::Error)
            return {};
    } catch (const Cancelled&) {
        return {PrintStatus::cancelled};
    }
    return {PrintStatus::failed,
            QString("The printer %1 did not accept the pages.").arg(printer.printerName())};
}

} // namespace

PrintResult SystemPrinter::print(const Pages& pages, PrinterDialog dialog, QWidget* parent,
                                 const Progress& progress) {
    const bool asks = dialog == PrinterDialog::show;
    QPrinterInfo target = QPrinterInfo::printerInfo(asks ? chosen_printer_ : QString());
    if (target.isNull())
        target = QPrinterInfo::defaultPrinter();
    if (target.isNull() && QPrinterInfo::availablePrinterNames().isEmpty())
        return {PrintStatus::failed, "No printer is installed on this computer."};
    if (target.isNull() && !asks)
        return {PrintStatus::failed,
                "This computer has no default printer. Please choose one in its settings."};

    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(pages.name);
    printer.setFullPage(true);
    printer.setPageSize(pages.page_layout().pageSize());
    printer.setPageOrientation(pages.page_layout().orientation());
    if (asks) {
        QPrintDialog chooser(&printer, parent);
        chooser.setMinMax(1, pages.count());
        if (chooser.exec() != QDialog::Accepted)
            return {PrintStatus::cancelled};
        chosen_printer_ = printer.printerName();
        printer.setFullPage(true);
    }
    return send(pages, printer, progress);
}

PrintResult FolderPrinter::print(const Pages& pages, PrinterDialog dialog, QWidget* /*parent*/,
                                 const Progress& progress) {
    if (outcome_ != PrintStatus::printed)
        return {outcome_, outcome_ == PrintStatus::failed ? "The printer did not accept the pages." : ""};
    const QString file = QDir(folder_).filePath(QString("%1-%2.pdf").arg(jobs_.size() + 1).arg(pages.name));
    try {
        QDir().mkpath(folder_);
        write_pdf(pages, file, {}, progress);
    } catch (const Cancelled&) {
        return {PrintStatus::cancelled};
    } catch (const Error& error) {
        return {PrintStatus::failed, error.message()};
    }
    jobs_.push_back({pages.name, file, dialog, pages.count()});
    return {};
}

} // namespace ksw::reportwriter
