// The texts and files.
#include "torture/monkey/hostile.h"

#include "data/file_names.h"

#include <QImage>

namespace ksw::tools {
namespace {

// Supplies what the careless user types and the files it picks. some_text() tosses between a list
// of ordinary entries, which get past the checks, and a list of awkward ones; make_files_to_pick()
// fills a folder once, before the program starts. Both text functions draw solely from the dice
// they are given, so a seed brings back the same texts as long as the lists and the order of the
// rolls stay as they are.
QString sensible_text(Dice& dice) {
    switch (dice.between(1, 8)) {
    case 1:
    case 2:
        return dice.pick({"03102010", "03012010", "12312009", "02292008", "01011990", "06152011"});
    case 3:
        return dice.last_name();
    case 4:
        return dice.code(dice.pick({"#", "##", "###.##", "#####", "-##"}));
    case 5:
        return dice.pick({"Y", "N", "OM", "S", "Sample", "Passenger", "Closed", "Open", "10-0001", "1030"});
    case 6:
        return dice.code("@");
    case 7:
        return dice.last_name() + ", " + dice.first_name();
    default:
        return dice.code("555555####");
    }
}

QString hostile_text(Dice& dice) {
    switch (dice.between(1, 7)) {
    case 1:
        return dice.pick({"..", ".", "../x", "../../x", "../../../../x", "..\\..\\x", "/x", "/", "a/b",
                          "C:\\x", "CON", "*.*", "?", "~", "-x", "x."});
    case 2:
        return dice.pick({"'", "\"", "O'Neil \"Jr\"", "\\", "%1 %2 %s %n", "&", "a&&b", ";|`$(x)", "[(",
                          "=1+1", "   ", ",", ", "});
    case 3:
        return dice.pick({"<b>x", "<img src=x>", "</html>", "&amp;<", "{", "}", "{auto.x}", "{1/0}",
                          "{\\rtf1 \\", "<<x>>", "{{", "#", "**"});
    case 4:
        return dice.pick(
            {"Ωμέγα", "漢字", "😀", "ÿßµ", "€œ™", "İı", "e\u0301", "\u202Ex", "\u00A0", "\uFFFD"});
    case 5:
        return dice.pick({"99999999999999999999", "-99999999999999999999", "0", "-", "-.", "1e99", "0.005",
                          "1,2,3", "12319999", "01010001", "00000000", "02302010", "2561"});
    case 6:
        // Half the time a null character is added. It is built as a QChar because a plain string
        // literal would end at it.
        return dice.pick({"a\nb", "\r\n\r\n", "\ta", "\x01\x1A\x7F"}) + QString(dice.between(0, 1), QChar(0));
    default:
        // At least 20 characters, which type_something() pastes rather than types; "word "
        // repeated 1500 times makes 7500.
        return QString(dice.pick({"W", "9", "word ", "line\n", "../"})).repeated(dice.between(20, 1500));
    }
}

} // namespace

QString some_text(Dice& dice) {
    return dice.one_in(2) ? sensible_text(dice) : hostile_text(dice);
}

// The files lie directly in the folder, without subfolders, because the picker is offered only
// what its top level lists.
void make_files_to_pick(const QDir& folder) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The format follows from the suffix. Two names differ only in case, and the last is 204
    // characters long, within the usual limit of 255 bytes.
    for (const QString& name : {QString("photo.jpg"), QString("PHOTO.JPG"), QString("plan.bmp"),
                                QString("O'Neil & <b>Ω {x} %1.jpg"), QString(200, 'n') + ".jpg"})
        picture.save(folder.filePath(name));
    // The proportions are ignored, which gives a picture 1 pixel wide and 3000 high.
    picture.scaled(1, 3000).save(folder.filePath("thread.jpg"));
    // The same bytes go into each of them, whatever the suffix promises.
    for (const char* name : {"broken.jpg", "broken.pdf", "broken.dbf", "broken.frx", "letter.doc", "..txt"})
        write_file(folder.filePath(name), QByteArray("\xFF\xD8 rubbish \x03").repeated(40));
    write_file(folder.filePath("empty"), {});
}

} // namespace ksw::tools
