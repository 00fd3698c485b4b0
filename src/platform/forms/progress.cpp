// Showing how far a long job has come.
#include "platform/forms/progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressDialog>

namespace ksw::forms {
namespace {

/// Escape or the close box would take the window away, and let the user at the tables in the job's middle.
class UnclosableDialog : public QProgressDialog {
public:
    UnclosableDialog(const QString& text, int steps, QWidget* parent)
        : QProgressDialog(text, QString(), 0, steps, parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

Progress::Progress(Ui& ui, QString text, Cancel cancel) : ui_(ui), text_(std::move(text)), cancel_(cancel) {
    since_shown_.start();
    ++ui_.jobs_;
}

Progress::~Progress() {
    --ui_.jobs_;
}

bool Progress::step(qint64 done, qint64 total) {
    constexpr int steps = 1000;
    if (since_shown_.elapsed() >= (dialog_ ? 50 : 400)) {
        if (!dialog_) {
            if (cancel_ == Cancel::allowed)
                dialog_ = std::make_unique<QProgressDialog>(text_, "Cancel", 0, steps, ui_.top_window());
            else
                dialog_ = std::make_unique<UnclosableDialog>(text_, steps, ui_.top_window());
            dialog_->setWindowTitle(QApplication::applicationName());
            dialog_->setWindowModality(Qt::WindowModal);
            dialog_->setAutoReset(false);
            dialog_->show();
        }
        dialog_->setValue(total > 0 ? static_cast<int>(std::min(done, total) * steps / total) : 0);
        QApplication::processEvents();
        since_shown_.restart();
    }
    return !dialog_ || !dialog_->wasCanceled();
}

} // namespace ksw::forms
