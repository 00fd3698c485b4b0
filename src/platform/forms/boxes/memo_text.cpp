// An edit is spliced into the stored text instead of replacing it.
#include "platform/forms/boxes/memo_text.h"

#include <algorithm>

namespace ksw::forms {
namespace {

// Maps places in the editor's text, where each line break is one character, onto the stored text,
// where it may be two. with_edit_applied finds the changed middle by comparing from both ends, and
// with_replaced cuts the stored text there through stored_place.
bool breaks(QChar character) {
    return character == '\r' || character == '\n';
}

/// How many stored characters the editor's one character at this place stands for.
qsizetype length_at(const QString& stored, qsizetype at) {
    // CR LF and LF CR count as one break, but two equal characters, as in LF LF, are two.
    const bool pair = at + 1 < stored.size() && breaks(stored[at]) && breaks(stored[at + 1]) &&
                      stored[at] != stored[at + 1];
    return pair ? 2 : 1;
}

qsizetype stored_place(const QString& stored, qsizetype shown_place) {
    qsizetype at = 0;
    for (; shown_place > 0; --shown_place)
        at += length_at(stored, at);
    return at;
}

} // namespace

QString with_plain_breaks(const QString& stored) {
    QString shown;
    shown.reserve(stored.size());
    for (qsizetype at = 0; at < stored.size(); at += length_at(stored, at))
        shown += breaks(stored[at]) ? QChar('\n') : stored[at];
    return shown;
}

QString with_replaced(const QString& stored, qsizetype from, qsizetype to, const QString& text) {
    return stored.left(stored_place(stored, from)) + text + stored.mid(stored_place(stored, to));
}

QString with_edit_applied(const QString& stored, const QString& edited) {
    const QString shown = with_plain_breaks(stored);
    const qsizetype head =
        std::mismatch(shown.begin(), shown.end(), edited.begin(), edited.end()).first - shown.begin();
    // The search from the end stops at the head, so the two cannot overlap: aa shortened to a
    // gives head 1 and tail 0, and only the second a is removed.
    const qsizetype tail =
        std::mismatch(shown.rbegin(), shown.rend() - head, edited.rbegin(), edited.rend() - head).first -
        shown.rbegin();
    return with_replaced(stored, head, shown.size() - tail,
                         edited.mid(head, edited.size() - head - tail).replace('\n', "\r\n"));
}

} // namespace ksw::forms
