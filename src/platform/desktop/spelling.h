// English spelling, from the system's Hunspell dictionary.
#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class Hunspell;

namespace ksw::desktop {

/// Those of `DICPATH` when that is set; otherwise "dictionaries" beside the program, and the system's own.
QStringList dictionary_folders();

class Dictionary {
public:
    /// From the first folder that holds en_US.aff and en_US.dic; nothing when none does.
    static std::optional<Dictionary> english(const QStringList& folders = dictionary_folders());

    struct Word {
        qsizetype start;
        QString text;
    };
    /// The first unknown word from that place on. Initials, codes and anything with a digit are passed over.
    std::optional<Word> next_unknown(const QString& text, qsizetype from = 0) const;
    /// The likeliest first.
    QStringList suggestions(const QString& word) const;
    /// Takes the word for a known one, as long as this dictionary lives.
    void accept(const QString& word) { accepted_ << word; }

private:
    explicit Dictionary(std::shared_ptr<Hunspell> speller) : speller_(std::move(speller)) {}
    bool is_unicode() const;
    std::string encoded(const QString& word) const;

    std::shared_ptr<Hunspell> speller_;
    QStringList accepted_;
};

} // namespace ksw::desktop
