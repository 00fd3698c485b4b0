// Forking, and the pipe between the two.
#include "torture/child.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <iostream>
#include <system_error>
#include <utility>

namespace ksw::tools {
namespace {

[[noreturn]] void live(int pipe, const std::function<void(const Say&)>& work) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const Say say = [pipe](const QStringList& words) {
        QByteArrayList encoded;
        for (const QString& word : words)
            encoded << word.toUtf8().toPercentEncoding(" ");
        const QByteArray line = encoded.join('\t') + '\n';
        if (write(pipe, line.data(), line.size()) != line.size())
            _exit(1);
    };
    try {
        work(say);
    } catch (const std::exception& error) {
        say({"fault", error.what()});
    }
    // What the parent had made before the fork is the parent's to clear away.
    _exit(0);
}

} // namespace

Child::Child(const std::function<void(const Say&)>& work) {
    std::cout.flush();
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (process_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "No process could be started");
    if (process_ == 0)
        live(ends[1], work);
    close(ends[1]);
    pipe_ = ends[0];
    fcntl(pipe_, F_SETFL, O_NONBLOCK);
}

Child::~Child() {
    kill();
    if (!ended_)
        waitpid(process_, nullptr, 0);
    close(pipe_);
}

std::vector<QStringList> Child::listen() {
    std::array<char, 4096> buffer{};
    ssize_t size = 0;
    while ((size = read(pipe_, buffer.data(), buffer.size())) > 0) {
        unread_.append(buffer.data(), size);
        last_heard_ = std::chrono::steady_clock::now();
    }
    if (size == 0 && !std::exchange(ended_, true))
        waitpid(process_, &status_, 0);

    QByteArrayList whole = unread_.split('\n');
    unread_ = whole.takeLast();
    std::vector<QStringList> lines;
    for (const QByteArray& line : whole) {
        QStringList& words = lines.emplace_back();
        for (const QByteArray& word : line.split('\t'))
            words << QString::fromUtf8(QByteArray::fromPercentEncoding(word));
    }
    return lines;
}

std::chrono::steady_clock::duration Child::silence() const {
    return std::chrono::steady_clock::now() - last_heard_;
}

void Child::kill() {
    if (!ended_)
        ::kill(process_, SIGKILL);
}

bool Child::was_killed() const {
    return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

QString Child::mishap() const {
    if (WIFSIGNALED(status_))
        return QString("died of signal %1").arg(WTERMSIG(status_));
    return status_ == 0 ? QString() : QString("ended with status %1").arg(WEXITSTATUS(status_));
}

} // namespace ksw::tools
