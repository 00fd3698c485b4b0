// A user at a desk of an office, running the real program. Two drivers on one office are two users.
//
//     Office office;
//     const QString id = office.add_client("Adams", "Ann");
//     Driver user(office);
//     user.menu({"File", "Delete A Client"});
//     user.give_password(Office::password);
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/reportwriter/printer.h"
#include "shell/app.h"
#include "support/driver/office.h"
#include "support/windows/user.h"

namespace ksw {
class Program;
struct Wiring;
} // namespace ksw

namespace ksw::testing {

/// Opens and starts nothing, and remembers what it was asked.
struct RecordingDesktop final : desktop::Desktop {
    struct Started {
        QString program;
        QStringList arguments;
        QString working_folder;
    };

    bool open(const QString& file_or_address) override { return opened << file_or_address, works; }
    bool start(const QString& program, const QStringList& arguments, const QString& working_folder) override {
        return started.push_back({program, arguments, working_folder}), works;
    }

    QStringList opened;
    std::vector<Started> started;
    bool works = true;
};

/// Where the driver hands over to the test.
enum class Until { splash, login, reminder_question, main_screen };

struct Start {
    QString user = Office::user_name;
    QString password = Office::password;
    Until until = Until::main_screen;
    /// As `kestrowe --run NAME`; the driver gives the master password.
    QString run{};
    /// The data folder itself, unless one is given.
    std::optional<QDir> launch_folder{};
    /// The desk's configuration folder; a new one, unless that of an earlier driver is given.
    std::optional<QDir> workstation{};
    /// To fail or count the file calls of this user's tables.
    tables::FileSystem* files = nullptr;
    /// To replace entries of the table of screens.
    std::function<void(Screens&)> rewire{};
    /// In place of the folder that stands in for the printers, such as the system's printers.
    reportwriter::Printer* printer = nullptr;
};

class Driver : public User {
public:
    explicit Driver(Office& office, const Start& start = {});
    ~Driver() override;

    /// Throws before the data folder is known.
    App& app();
    bool has_ended() { return ui().ended(); }

    /// Runs a function of `App&`, such as the one that opens a screen.
    void open(std::function<void(App&)> screen);
    /// As `open`; the answer is empty until the function has returned.
    template <class F>
    auto ask(F question) {
        auto answer = std::make_shared<std::optional<std::invoke_result_t<F, App&>>>();
        open([answer, question](App& app) { answer->emplace(question(app)); });
        return answer;
    }
    /// Makes that client the current one, as a jump from another screen does.
    void go_to_client(const QString& client_id);
    /// Into the open password prompt, followed by Enter.
    void give_password(const QString& password);
    /// For the help viewer, whose pages arrive in their own time. Throws when the text never shows.
    void wait_for_page(const QString& text);

    const QDir workstation;
    reportwriter::FolderPrinter printer;
    RecordingDesktop desktop;

private:
    void start_up(const Start& start);

    std::unique_ptr<Wiring> wiring_;
    std::unique_ptr<Program> program_;
};

} // namespace ksw::testing
