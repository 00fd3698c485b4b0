// Reproducible chance, and the invented names and addresses that it picks.
#pragma once

#include <QStringList>

namespace ksw {

/// The standard distributions differ between libraries, and the same seed must give the same folder anywhere.
class Dice {
public:
    explicit Dice(quint64 seed) : state_(seed) {}

    /// Both ends included.
    int between(int least, int most);
    bool one_in(int chances) { return between(1, chances) == 1; }
    const char* pick(std::initializer_list<const char*> choices);
    QString pick(const QStringList& choices);
    /// The pattern with a digit for each '#' and a capital for each '@'.
    QString code(QString pattern);

    QString last_name();
    QString first_name();
    QString whole_name();
    QString street();
    QString city();
    QString zip() { return code("908##"); }
    QString phone() { return code("(555)555-####"); }

private:
    quint64 state_;
};

} // namespace ksw
