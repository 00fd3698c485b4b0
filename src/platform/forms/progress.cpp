// Showing how far a long job has come.
#include "platform/forms/progress.h"

#include <QApplication>
#include <QProgressDialog>

namespace ksw::forms {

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
            dialog_ = std::make_unique<QProgressDialog>(
                text_, cancel_ == Cancel::allowed ? "Cancel" : QString(), 0, steps, ui_.top_window());
            dialog_->setWindowTitle(QApplication::applicationName());
            dialog_->setWindowModality(Qt::WindowModal);
            dialog_->setAutoReset(false);
            dialog_->show();
        }
        dialog_->setValue(total > 0 ? static_cast<int>(std::min(done, total) * steps / total) : 0);
        QApplication::processEvents();
        since_shown_.restart();
    }
    return cancel_ == Cancel::no || !dialog_ || !dialog_->wasCanceled();
}

} // namespace ksw::forms
