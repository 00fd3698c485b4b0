// The other programs of the user's desktop. Tests put a recorder in its place.
#pragma once

#include <QStringList>

namespace ksw::desktop {

class Desktop {
public:
    virtual ~Desktop() = default;

    /// Hands a file, or an http address, to its associated program. False when there is none.
    [[nodiscard]] virtual bool open(const QString& file_or_address) = 0;
    /// Starts a program by its absolute path, without a shell and without waiting for it.
    [[nodiscard]] virtual bool start(const QString& program, const QStringList& arguments,
                                     const QString& working_folder) = 0;
};

class SystemDesktop final : public Desktop {
public:
    bool open(const QString& file_or_address) override;
    bool start(const QString& program, const QStringList& arguments, const QString& working_folder) override;
};

} // namespace ksw::desktop
