// A line box shows a control character as a blank, or not at all, so a stored one is a difference unseen.
#include "platform/forms/boxes/control_characters.h"

#include <algorithm>

namespace ksw::forms {

bool make_one_line(QString& text, int& caret) {
    QString mended;
    mended.reserve(text.size());
    int mended_caret = caret;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        const bool breaks = character == '\t' || character == '\n' || character == '\r';
        const bool pair = character == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
        const bool control = character.category() == QChar::Other_Control;
        if (!control) {
            mended += character;
            continue;
        }
        if (breaks && !pair)
            mended += ' ';
        else if (at < caret)
            --mended_caret;
    }
    if (mended == text)
        return false;
    text = mended;
    caret = std::max(mended_caret, 0);
    return true;
}

} // namespace ksw::forms
