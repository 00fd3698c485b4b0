// SplitMix64, and names built from syllables.
#include "data/sample/dice.h"

namespace ksw {

// Turns a seed into repeatable numbers and builds names, addresses and codes from them. The other
// methods draw through `between`, which steps `state_` once a call, scrambles it and takes the
// remainder by the size of the range: for 1 to 6 the remainder is 0 to 5, and adding 1 gives the
// result. The order of calls therefore decides the values, and one extra roll changes those that
// follow. `least` must not exceed `most`.
int Dice::between(int least, int most) {
    quint64 mixed = state_ += 0x9e3779b97f4a7c15U;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9U;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebU;
    return least + static_cast<int>((mixed ^ (mixed >> 31)) % static_cast<quint64>(most - least + 1));
}

const char* Dice::pick(std::initializer_list<const char*> choices) {
    // An entry listed twice is twice as likely. The list must not be empty, as it would have no
    // valid index.
    return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
}

QString Dice::pick(const QStringList& choices) {
    return choices[between(0, static_cast<int>(choices.size()) - 1)];
}

QString Dice::code(QString pattern) {
    // Edits the method's own copy. Only the marks cost a roll, so "908##" takes two.
    for (QChar& place : pattern) {
        if (place == u'#')
            place = QChar(between('0', '9'));
        else if (place == u'@')
            place = QChar(between('A', 'Z'));
    }
    return pattern;
}

QString Dice::last_name() {
    QString name = pick({"Ald",  "Bren", "Cask", "Dorn", "Elm",  "Farr",  "Gald", "Hesk", "Ives",
                         "Jor",  "Kell", "Lom",  "Muñ",  "Nor",  "O'Dar", "Pell", "Quin", "Rav",
                         "Sorr", "Thal", "Ulv",  "Vey",  "Wick", "Xan",   "Yarr", "Zell"});
    name += pick({"", "a", "en", "er", "i", "in", "o", "ow"});
    return name + pick({"beck", "by", "dale", "dez", "ford", "gard", "holt", "lund", "mere", "quist", "rick",
                        "sen", "ton", "vane", "wyn", "zar"});
}

QString Dice::first_name() {
    const QString start = pick({"Al", "Ben", "Cor", "Dal", "El", "Fen", "Hal", "Il", "Jov", "Kir", "Len",
                                "Mar", "Ned", "Or", "Ros", "Sel", "Tam", "Ver"});
    return start + pick({"a", "an", "ia", "ette", "ic", "in", "is", "o", "on", "é"});
}

QString Dice::whole_name() {
    // Rolled in its own statement, because the operands of `+` may be evaluated in either order.
    const QString first = first_name();
    return first + ' ' + last_name();
}

QString Dice::street() {
    QString street = QString::number(between(1, 9800)) + ' ';
    street +=
        pick({"Alder", "Foundry", "Heron", "Kiln", "Quillon", "Saltmarsh", "Spindle", "Tally", "Wrenfield"});
    return street + pick({" Avenue", " Court", " Drive", " Lane", " Road", " Street"});
}

QString Dice::city() {
    return pick({"Larkmoor", "Port Averil", "Tamsin Ridge", "Vesper Flats", "Ombrey", "San Telmaro"});
}

} // namespace ksw
