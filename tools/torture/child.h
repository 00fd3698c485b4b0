// A forked process that tells its parent, line by line, what it does, in Qt's words.
#pragma once

#include "torture/engine/process.h"

#include <QStringList>

#include <memory>

namespace ksw::tools {

/// Sends one line of words, which may hold any character.
using Say = std::function<void(const QStringList& words)>;

class Child {
public:
    /// An exception that ends the work is said as "fault" and its text. The parent must have no threads.
    explicit Child(const std::function<void(const Say&)>& work);

    /// The whole lines that have arrived. Never waits.
    std::vector<QStringList> listen();
    std::chrono::steady_clock::duration silence() const { return process_.silence(); }
    /// At once, as a power cut would. Its last lines are still to be listened to.
    void kill() { process_.kill(); }
    /// Known once everything has been listened to.
    bool has_ended() const { return process_.has_ended(); }
    bool was_killed() const { return process_.was_killed(); }
    /// "died of signal 11"; empty when it came to its end.
    QString mishap() const { return QString::fromStdString(process_.mishap()); }

private:
    ChildProcess process_;
};

} // namespace ksw::tools
