// Reading and writing the words of a format.
#include "platform/reportwriter/layout/attributes.h"

#include "platform/reportwriter/error.h"

#include <QColor>

namespace ksw::reportwriter {
namespace {

// Translates between attribute words and a `Format`. `words_of` splits the text, `Styles::apply`
// replaces each style name by its words, and `apply_word` then sets members one word at a time, so
// that a later word overrides an earlier one. The two `words_for` go the other way and write only
// what differs from a base, in an order that `apply` can read back. Unknown words come back as
// false and are reported in `apply`, while bad values throw where they are read.
constexpr qsizetype most_words = 200;

// Defined from top to bottom, so a style may use only those above it: "label" needs "ruled" to
// exist already, or its definition would throw.
constexpr std::pair<const char*, const char*> built_in_styles[] = {
    {"title", "bold 16pt color=#1c2b45 after=4 keep"},
    {"subtitle", "10pt color=#505050 after=10 keep"},
    {"section", "bold 10pt color=#1c2b45 fill=#dbe1eb before=10 after=2 keep"},
    {"group", "bold 10.5pt color=#1c2b45 before=9 after=2 keep"},
    {"ruled", "under line=#cfcfcf"},
    {"grid", "box line=#606060"},
    {"label", "9pt color=#505050 ruled"},
    {"value", "ruled"},
    {"caption", "plain 7.5pt color=#505050 after=1"},
    {"head", "bold 9pt color=#1c2b45 fill=#eff2f6 under line=#1c2b45"},
    {"total", "bold nolines over line=#000000"},
    {"small", "8.5pt"},
    {"muted", "color=#606060"},
    {"footer", "8pt color=#606060 center before=6"},
};

/// In the order of `Align`.
constexpr std::array alignments{"left", "center", "right", "justify"};
constexpr std::pair<const char*, const char*> font_words[] = {
    {"sans", sans_font}, {"serif", serif_font}, {"mono", mono_font}};

// A setting that is a single number. The bounds are in the unit in which it is written, and `unit`
// turns that into what the member stores, so that one table serves both reading and writing.
struct Measure {
    const char* name;
    double Format::*member;
    double unit;
    double least;
    double most;
};
constexpr Measure measures[] = {
    {"before", &Format::before, 1, 0, 720},          {"after", &Format::after, 1, 0, 720},
    {"indent", &Format::indent, inch, 0, 20},        {"first", &Format::first_indent, inch, -20, 20},
    {"rindent", &Format::right_indent, inch, 0, 20}, {"spacing", &Format::spacing, 1, 0.5, 5},
};

QRgb read_color(const QString& text) {
    const QColor color = QColor::fromString(text);
    if (!color.isValid())
        throw Error(QString("\"%1\" is not a colour.").arg(text));
    // `rgb` drops any transparency, so the colour is kept as opaque.
    return color.rgb();
}

bool apply_setting(const QString& name, QString value, Format& format) {
    for (const Measure& measure : measures)
        if (name == measure.name) {
            // "indent=0.5" is checked against 0 and 20 inches and then stored as 36 points.
            format.*measure.member = read_number(value, measure.least, measure.most) * measure.unit;
            return true;
        }
    // A font name still has its quotes here, because `words_of` keeps them.
    if (name == "font")
        format.letters.font = value.remove('"');
    else if (name == "color")
        format.letters.color = read_color(value);
    else if (name == "line")
        format.frame.line = read_color(value);
    else if (name == "fill")
        format.frame.fill = read_color(value);
    else if (name == "height")
        format.frame.height = read_number(value, 0, 20) * inch;
    else if (name == "span")
        format.frame.span = static_cast<int>(read_number(value, 1, 100));
    else if (name == "picture")
        format.picture = read_size(value);
    else
        return false;
    return true;
}

bool apply_word(const QString& word, Format& format) {
    // A word that begins with '=' has no name before it and falls through to be refused.
    if (const qsizetype equals = word.indexOf('='); equals > 0)
        return apply_setting(word.left(equals), word.mid(equals + 1), format);
    Letters& letters = format.letters;
    Frame& frame = format.frame;
    // These can only switch something on; "plain" and "nolines" below are the words that switch
    // off letters and lines.
    const std::pair<const char*, bool*> switches[] = {
        {"bold", &letters.bold}, {"italic", &letters.italic},   {"underline", &letters.underline},
        {"b", &letters.bold},    {"i", &letters.italic},        {"u", &letters.underline},
        {"box", &frame.box},     {"over", &frame.over},         {"under", &frame.under},
        {"keep", &format.keep},  {"optional", &format.optional}};
    for (const auto& [name, flag] : switches)
        if (word == QLatin1String(name)) {
            *flag = true;
            return true;
        }
    for (const auto& [name, font] : font_words)
        if (word == name) {
            letters.font = font;
            return true;
        }
    // The position in `alignments` is the value of `Align`. Further down, the digit test keeps an
    // unknown word such as "script" from being read as a size.
    if (const auto* align = std::find(alignments.begin(), alignments.end(), word); align != alignments.end())
        format.align = static_cast<Align>(align - alignments.begin());
    else if (word == "plain")
        letters.bold = letters.italic = letters.underline = false;
    else if (word == "nolines")
        frame.box = frame.over = frame.under = false;
    else if (word.endsWith("pt") && word.front().isDigit())
        letters.size = read_number(word.chopped(2), 1, 200);
    else
        return false;
    return true;
}

QString font_word(const QString& font) {
    for (const auto& [name, family] : font_words)
        if (font == family)
            return name;
    QString safe = font;
    // Drops the quote, which would end the quoted part early, along with other punctuation. Blanks
    // may stay, since the result is quoted.
    safe.removeIf([](QChar letter) { return QStringView(u"\"[]<>{}|\\:").contains(letter); });
    return "font=\"" + safe + '"';
}

void add_if(QStringList& words, bool wanted, const QString& word) {
    if (wanted)
        words << word;
}

} // namespace

QStringList words_of(QStringView text) {
    QStringList words{QString()};
    bool quoted = false;
    for (const QChar letter : text) {
        // Quotes toggle and stay in the word, so font="Courier New" is one word; an unclosed quote
        // takes in the rest of the text.
        quoted ^= letter == '"';
        if (quoted || !letter.isSpace())
            words.back() += letter;
        else if (!words.back().isEmpty())
            words << QString();
    }
    if (words.back().isEmpty())
        words.removeLast();
    if (words.size() > most_words)
        throw Error("There are too many attributes.");
    return words;
}

double read_number(QStringView text, double least, double most) {
    bool is_number = false;
    const double number = text.toDouble(&is_number);
    // Written so that "nan" is refused too, as no comparison with it holds.
    if (is_number && number >= least && number <= most)
        return number;
    throw Error(QString("\"%1\" should be a number from %2 to %3.")
                    .arg(text, QString::number(least), QString::number(most)));
}

QSizeF read_size(QStringView text) {
    const qsizetype cross = text.indexOf('x');
    if (cross < 0)
        throw Error(QString("\"%1\" should be a size in inches, such as 6.5x2.").arg(text));
    // "6.5x2" gives 468 by 144 points. A second 'x' lands in the right part, which is then no
    // number.
    return QSizeF(read_number(text.left(cross), 0.01, 40), read_number(text.mid(cross + 1), 0.01, 40)) * inch;
}

QString inches_text(double points) {
    return QString::number(points / inch);
}

Styles::Styles() {
    for (const auto& [name, words] : built_in_styles)
        define(name, words_of(QString(words)));
}

// A style is kept as the plain words that it stands for, so that styles cannot call each other in a circle.
void Styles::define(const QString& name, const QStringList& words) {
    // The words are tried on a throwaway format first, so that an unknown word or a bad value
    // throws before the style is touched.
    Format trial;
    apply(words, trial);
    const QStringList added = expanded(words);
    // Defining a name again adds to its words, and the later ones win where they clash.
    if ((styles_[name] += added).size() > most_words)
        throw Error("There are too many attributes.");
}

QStringList Styles::expanded(const QStringList& words) const {
    QStringList plain;
    for (const QString& word : words) {
        // One look-up is enough, as the stored styles hold plain words. A style is found before an
        // attribute of the same name.
        const auto style = styles_.find(word);
        plain += style == styles_.end() ? QStringList{word} : style->second;
    }
    return plain;
}

// When this throws, the words before the failing one have already changed `format`.
void Styles::apply(const QStringList& words, Format& format) const {
    for (const QString& word : expanded(words))
        if (!apply_word(word, format))
            throw Error(QString("\"%1\" is neither an attribute nor a style.").arg(word));
}

QStringList words_for(const Letters& letters, const Letters& base) {
    // No word turns off bold alone, so "plain" clears all three and those still wanted are written
    // again after it: going from bold italic to italic gives "plain italic".
    const bool plain = (base.bold && !letters.bold) || (base.italic && !letters.italic) ||
                       (base.underline && !letters.underline);
    QStringList words;
    add_if(words, letters.font != base.font, font_word(letters.font));
    add_if(words, letters.size != base.size, QString::number(letters.size) + "pt");
    add_if(words, plain, "plain");
    add_if(words, letters.bold && (plain || !base.bold), "bold");
    add_if(words, letters.italic && (plain || !base.italic), "italic");
    add_if(words, letters.underline && (plain || !base.underline), "underline");
    add_if(words, letters.color != base.color, "color=" + QColor(letters.color).name());
    return words;
}

QStringList words_for(const Format& format, const Letters& base) {
    const Format plain;
    const Frame& frame = format.frame;
    QStringList words = words_for(format.letters, base);
    add_if(words, format.align != plain.align, alignments.at(static_cast<std::size_t>(format.align)));
    // The stored length is divided by its unit again, so an indent of 36 points is written as
    // "indent=0.5".
    for (const Measure& measure : measures)
        add_if(words, format.*measure.member != plain.*measure.member,
               QString(measure.name) + '=' + QString::number(format.*measure.member / measure.unit));
    add_if(words, frame.box, "box");
    add_if(words, frame.over, "over");
    add_if(words, frame.under, "under");
    add_if(words, frame.line != plain.frame.line, "line=" + QColor(frame.line).name());
    // `value_or` is needed because the word is built even when `add_if` then drops it.
    add_if(words, frame.fill.has_value(), "fill=" + QColor(frame.fill.value_or(0)).name());
    add_if(words, frame.height > 0, "height=" + inches_text(frame.height));
    add_if(words, frame.span > 1, "span=" + QString::number(frame.span));
    add_if(words, format.keep, "keep");
    add_if(words, format.optional, "optional");
    add_if(words, format.picture.isValid(),
           "picture=" + inches_text(format.picture.width()) + 'x' + inches_text(format.picture.height()));
    return words;
}

} // namespace ksw::reportwriter
