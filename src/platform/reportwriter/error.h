// Why a report could not be made, in words for the user.
#pragma once

#include <QString>

#include <stdexcept>

namespace ksw::reportwriter {

/// A damaged layout, a bad expression or a file that could not be written.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// An error that names its layout and line.
class LayoutError : public Error {
public:
    LayoutError(const QString& layout, int at, const QString& wrong)
        : Error(QString("Layout %1, line %2: %3").arg(layout, QString::number(at), wrong)), line(at),
          fault(wrong) {}

    int line;
    QString fault;
};

} // namespace ksw::reportwriter
