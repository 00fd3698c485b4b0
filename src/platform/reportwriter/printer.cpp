// The system's printers, through Qt, and the folder that stands in for them.
#include "platform/reportwriter/printer.h"

#include "platform/forms/ui.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/output/pdf.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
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

/// Qt's printer dialog gives the printer the print system's default paper when it is accepted, and offers
/// that paper in its Properties window, whatever the printer was set to. So the layout's paper is chosen in
/// that window as it opens, where the user sees it and may change it, and is given back to the printer
/// when the user never saw the window that the dialog ends with. (Choosing another printer replaces it.)
class KeepsThePaper : public QObject {
public:
    KeepsThePaper(QPrintDialog& dialog, const QPrinter& printer)
        : dialog_(dialog), layout_(printer.pageLayout()) {
        // The Properties window is a window of its own, made anew for each printer chosen, so it is watched
        // for through the application.
        qApp->installEventFilter(this);
    }

    void accepted(QPrinter& printer) const {
        if (!seen_)
            printer.setPageLayout(layout_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && window && window != &dialog_ && inside_dialog(window))
            if (auto* papers = window->findChild<QComboBox*>("pageSizeCombo")) {
                seen_ = window;
                for (int index = 0; index < papers->count(); ++index)
                    if (papers->itemData(index).value<QPageSize>().isEquivalentTo(layout_.pageSize())) {
                        papers->setCurrentIndex(index);
                        break;
                    }
            }
        return false;
    }

private:
    bool inside_dialog(const QWidget* widget) const {
        while (widget && widget != &dialog_)
            widget = widget->parentWidget();
        return widget != nullptr;
    }

    const QPrintDialog& dialog_;
    QPageLayout layout_;
    QPointer<QDialog> seen_;
};

} // namespace

PrintResult SystemPrinter::print(const Pages& pages, PrinterDialog dialog, forms::Ui& ui,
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
        QPrintDialog chooser(&printer);
        chooser.setMinMax(1, pages.count());
        KeepsThePaper paper(chooser, printer);
        ui.show_modal(chooser);
        if (chooser.result() != QDialog::Accepted)
            return {PrintStatus::cancelled};
        paper.accepted(printer);
        chosen_printer_ = printer.printerName();
        printer.setFullPage(true);
    }
    return send(pages, printer, progress);
}

PrintResult FolderPrinter::print(const Pages& pages, PrinterDialog dialog, forms::Ui& /*ui*/,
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
