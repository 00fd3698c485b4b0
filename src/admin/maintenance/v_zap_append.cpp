// Checks that two data folders both hold the main tables. Whatever its button says, it changes nothing.
#include "admin/admin.h"
#include "admin/maintenance/two_tables.h"
#include "data/file_names.h"

namespace ksw {

using namespace forms;

namespace {

constexpr const char* unreadable = " can not be Read as a valid Table file";

QString folder_of(const QString& file) {
    return file.left(std::max(file.lastIndexOf('/'), file.lastIndexOf('\\')) + 1);
}

bool in_programming_folder(QString file) {
    return file.replace('/', '\\').contains(R"(c:\_kestrowe_1\)", Qt::CaseInsensitive);
}

class PreCheck {
public:
    explicit PreCheck(Desk& desk) : desk_(desk) {}

    void run() {
        screen_.run(Column{
            heading("ZAP and APPEND"),
            "Use this module for major version update purposes only.  Current data <dir> needs to be renamed "
            "as first step.",
            files_.boxes(desk_), Line{button("Zap && Append Now", [this] { check(); })},
            Columns{result_window(1, {}, lists_[0], ""), result_window(2, {}, lists_[1], "")}.stretch(),
            Buttons{button("Exit", screen_.closer())}});
    }

private:
    void say(const QString& text) {
        screen_.refresh();
        tell(desk_.ui, text);
    }

    void check() {
        say("Necessary Pause...");
        if (!structure_of(files_.first))
            return say(QString("Table 1 Data Structure File") + unreadable);
        if (!structure_of(files_.second))
            return say(QString("Table 2 Data Structure File") + unreadable);
        if (in_programming_folder(files_.first) || in_programming_folder(files_.second))
            return say("You can not use programming <dir> as part of this module! Process aborted.");

        say(folder_of(files_.first));
        say(folder_of(files_.second));
        lists_ = {};
        for (const char* table : {"Auto.dbf", "Auto2.dbf", "comments.dbf", "defends.dbf", "pass.dbf",
                                  "notes.dbf", "let_prog.dbf", "clidocs.dbf", "settings.dbf", "usesys.dbf"}) {
            say("Necessary Pause...");
            const bool in_first = list(lists_[0], folder_of(files_.first), table);
            const bool in_second = list(lists_[1], folder_of(files_.second), table);
            say("Necessary Pause #2 ...");
            if (in_first && in_second)
                say("Ready to go ...");
        }
        say("Necessary Pause...");
    }

    static bool list(QString& lines, const QString& folder, const QString& table) {
        const auto file = find_in_folder(folder, table);
        const bool valid = file && structure_of(*file);
        lines += folder + table + (valid ? " Read as valid." : unreadable) + '\n';
        return valid;
    }

    Desk& desk_;
    TwoTables files_;
    std::array<QString, 2> lists_;
    Screen screen_{desk_.ui, {"v_zap_append", "DBF Compare", {920, 480}}};
};

} // namespace

void v_zap_append(Desk& desk) {
    PreCheck(desk).run();
}

} // namespace ksw
