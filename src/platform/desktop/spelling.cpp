// Finding the dictionary, and cutting a text into words for it.
#include "platform/desktop/spelling.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <hunspell.hxx>

namespace ksw::desktop {

// Looks through an ordered list of folders for a dictionary, then walks a text word by word and
// asks Hunspell about each candidate. Every word on its way to Hunspell passes through encoded,
// since the dictionary file decides the encoding, and suggestions come back in that same encoding.
// Copies of a Dictionary share one speller, but each has its own list of accepted words from then
// on.
QStringList dictionary_folders() {
    if (const QString chosen = qEnvironmentVariable("DICPATH"); !chosen.isEmpty())
        return chosen.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return QStringList{QCoreApplication::applicationDirPath() + "/dictionaries"} +
           QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "hunspell",
                                     QStandardPaths::LocateDirectory);
}

std::optional<Dictionary> Dictionary::english(const QStringList& folders) {
    for (const QString& folder : folders) {
        // Both files must come from the same folder, as the word list refers to the rules beside
        // it.
        const QFileInfo rules(QDir(folder), "en_US.aff"), words(QDir(folder), "en_US.dic");
        if (rules.isReadable() && words.isReadable())
            return Dictionary(std::make_shared<Hunspell>(QFile::encodeName(rules.filePath()).constData(),
                                                         QFile::encodeName(words.filePath()).constData()));
    }
    return std::nullopt;
}

std::optional<Dictionary::Word> Dictionary::next_unknown(const QString& text, qsizetype from) const {
    // An apostrophe counts only between letters: "don't" is one word, "dogs'" gives "dogs", and
    // "well-known" gives two.
    static const QRegularExpression words(R"([\p{L}\p{N}]+(?:['’]\p{L}+)*)");
    for (const QRegularExpressionMatch& match : words.globalMatch(text, from)) {
        const QString word = match.captured();
        // "USA", "I" and "A4" are passed over; "Hello" differs from "HELLO" and is checked.
        const bool is_code = word == word.toUpper() ||
                             std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
        // Accepted words match exactly, capitals included. The start counts from the beginning of
        // the text, whatever `from` was.
        if (!is_code && !accepted_.contains(word) && !speller_->spell(encoded(word)))
            return Word{match.capturedStart(), word};
    }
    return std::nullopt;
}

QStringList Dictionary::suggestions(const QString& word) const {
    QStringList found;
    for (const std::string& bytes : speller_->suggest(encoded(word)))
        found << (is_unicode() ? QString::fromStdString(bytes) : QString::fromLatin1(bytes.c_str()));
    return found;
}

bool Dictionary::is_unicode() const {
    return speller_->get_dict_encoding() == "UTF-8";
}

std::string Dictionary::encoded(const QString& word) const {
    // The typographic apostrophe has no place in Latin-1.
    const QString plain = QString(word).replace(u'’', u'\'');
    return (is_unicode() ? plain.toUtf8() : plain.toLatin1()).toStdString();
}

} // namespace ksw::desktop
