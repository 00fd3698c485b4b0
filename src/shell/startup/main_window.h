// The window that stands for the whole run: dark while the program starts, then the main screen's frame.
#pragma once

#include "platform/forms/ui.h"

#include <QMainWindow>

class QLabel;

namespace ksw {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(forms::Ui& ui);
    ~MainWindow() override;

    /// Adds to the text on the empty window, and shows it at once.
    void print(const QString& text);
    /// The screen stays its owner's, who must destroy it before this window.
    void show_screen(QWidget& screen);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* printed_;
};

} // namespace ksw
