// A QApplication that needs no display and looks as the program does.
#pragma once

#include <QApplication>

#include <memory>

namespace ksw::testing {

std::unique_ptr<QApplication> offscreen_application(int& argc, char** argv);

} // namespace ksw::testing
