// Where pages go when they are printed: the system's printers, or a folder that stands in for them.
#pragma once

#include "platform/reportwriter/progress.h"

#include <QString>

#include <vector>

namespace ksw::forms {
class Ui;
}

namespace ksw::reportwriter {

struct Pages;

enum class PrinterDialog { skip, show };
enum class PrintStatus { printed, cancelled, failed };

struct [[nodiscard]] PrintResult {
    PrintStatus status = PrintStatus::printed;
    QString reason{}; ///< Why it failed, in words for the user.

    explicit operator bool() const { return status == PrintStatus::printed; }
};

class Printer {
public:
    virtual ~Printer() = default;

    /// One whole job. Without the dialog it goes to the default printer; the dialog is the user's modal
    /// window, over the top one.
    virtual PrintResult print(const Pages& pages, PrinterDialog dialog, forms::Ui& ui,
                              const Progress& progress) = 0;
    /// Ends the present print output: later jobs start from the default printer again.
    virtual void flush() = 0;
};

class SystemPrinter final : public Printer {
public:
    PrintResult print(const Pages& pages, PrinterDialog dialog, forms::Ui& ui,
                      const Progress& progress) override;
    void flush() override { chosen_printer_.clear(); }

private:
    QString chosen_printer_; ///< The dialog offers it again.
};

/// Prints each job into a PDF file of its own, and remembers what it was asked.
class FolderPrinter final : public Printer {
public:
    struct Job {
        QString layout; ///< The name of the layout, without its extension.
        QString file;
        PrinterDialog dialog;
        int pages;
    };

    /// The folder is made when the first job arrives.
    explicit FolderPrinter(QString folder) : folder_(std::move(folder)) {}

    PrintResult print(const Pages& pages, PrinterDialog dialog, forms::Ui& ui,
                      const Progress& progress) override;
    void flush() override { ++flushes_; }

    /// What becomes of the jobs from now on. Only printed ones are kept.
    void set_outcome(PrintStatus outcome) { outcome_ = outcome; }
    const std::vector<Job>& jobs() const { return jobs_; }
    int flushes() const { return flushes_; }

private:
    QString folder_;
    PrintStatus outcome_ = PrintStatus::printed;
    std::vector<Job> jobs_;
    int flushes_ = 0;
};

} // namespace ksw::reportwriter
