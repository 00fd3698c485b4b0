// The main window.
#include "shell/startup/main_window.h"

#include "platform/forms/screen.h"
#include "platform/forms/theme.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace ksw {
namespace {

// The size that forms are laid out for, centred on, and kept as the minimum once a screen is
// shown.
constexpr QSize window_size{875, 505};
constexpr QSize screen_size{860, 455};
constexpr int margin = 5;
// The extra height is shared between top and bottom: (505 - 455) / 2 = 25 on each side, less the
// layout's margin of 5, leaves bars of 20.
constexpr int bar_height = (window_size.height() - screen_size.height()) / 2 - margin;

} // namespace

MainWindow::MainWindow(forms::Ui& ui) : printed_(new QLabel) {
    setObjectName("main_window");
    setWindowTitle("Kestrowe");
    setWindowIcon(forms::icon("kestrowe"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setContextMenuPolicy(Qt::NoContextMenu);
    setProperty(forms::property::designed_size, window_size);

    setCentralWidget(new QWidget);
    forms::paint_background(*centralWidget(), Qt::black);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins(margin, margin, margin, margin);
    column->addWidget(printed_);
    printed_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    printed_->setMargin(margin);

    resize(window_size);
    // Needs the size set just above: `rect()` starts at 0,0, so its centre is half the window, and
    // subtracting that turns the screen's centre into the top left corner.
    move(screen()->availableGeometry().center() - rect().center());
    ui.set_main_window(this);
}

// Qt deletes the children that remain, so windows are detached first. A screen embedded by
// `show_screen` is no window and stays a child.
MainWindow::~MainWindow() {
    // Screens opened over this window have their own owners.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            child->setParent(nullptr);
    }
}

void MainWindow::print(const QString& text) {
    forms::paint_background(*centralWidget(), Qt::white);
    printed_->setText(printed_->text() + text);
    // Paints without waiting for the event loop, which may not run during a long startup step.
    repaint();
}

void MainWindow::show_screen(QWidget& screen) {
    printed_->hide();
    forms::paint_background(*centralWidget(), forms::colors::window);
    menuBar()->setFixedHeight(bar_height);
    statusBar()->setFixedHeight(bar_height);
    setMinimumSize(window_size);
    centralWidget()->layout()->addWidget(&screen);
    screen.show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace ksw
