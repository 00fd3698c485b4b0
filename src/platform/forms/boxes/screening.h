// Looking at what a key or a paste would make of a line before it does.
#pragma once

#include <QValidator>

#include <algorithm>
#include <functional>

namespace ksw::forms {

class Screening : public QValidator {
public:
    /// May mend the text and the caret; false refuses the change.
    using Rule = std::function<bool(QString& text, int& caret)>;

    Screening(QObject& owner, Rule rule) : QValidator(&owner), rule_(std::move(rule)) {}

    State validate(QString& text, int& caret) const override {
        return rule_(text, caret) ? Acceptable : Invalid;
    }

private:
    Rule rule_;
};

/// Cuts the end off what was just inserted before the caret, so that the text fits. A value that was
/// already too long can only be shortened. False when nothing of the change is left.
inline bool fit_to_limit(QString& text, int& caret, qsizetype limit, qsizetype old_size) {
    const qsizetype excess = text.size() - std::max(limit, old_size);
    if (excess <= 0)
        return true;
    if (excess == 1 || excess > caret)
        return false;
    caret -= static_cast<int>(excess);
    text.remove(caret, excess);
    return true;
}

/// Takes the blanks off both ends; the caret stays by the text before it.
inline void trim_line(QString& text, int& caret) {
    const QString kept = text.trimmed();
    const auto first = kept.isEmpty() ? text.size() : text.indexOf(kept.front());
    caret = static_cast<int>(std::clamp<qsizetype>(caret - first, 0, kept.size()));
    text = kept;
}

} // namespace ksw::forms
