// A forked process that tells its parent, line by line, what it does. What it has said outlives its death.
#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace ksw::tools {

/// Sends one line of words, which may hold any character.
using Say = std::function<void(const QStringList& words)>;

class Child {
public:
    /// An exception that ends the work is said as "fault" and its text. The parent must have no threads.
    explicit Child(const std::function<void(const Say&)>& work);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// The whole lines that have arrived. Never waits.
    std::vector<QStringList> listen();
    std::chrono::steady_clock::duration silence() const;
    /// At once, as a power cut would. Its last lines are still to be listened to.
    void kill();
    /// Known once everything has been listened to.
    bool has_ended() const { return ended_; }
    bool was_killed() const;
    /// "died of signal 11"; empty when it came to its end.
    QString mishap() const;

private:
    int process_ = 0, pipe_ = 0, status_ = 0;
    bool ended_ = false;
    QByteArray unread_;
    std::chrono::steady_clock::time_point last_heard_ = std::chrono::steady_clock::now();
};

} // namespace ksw::tools
