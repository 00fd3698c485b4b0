// A user who does whatever the screen allows, in no order, and knows the passwords.
#pragma once

#include "data/sample/dice.h"
#include "support/driver/driver.h"
#include "torture/child.h"

#include <QTimer>

#include <map>

class QFileDialog;

namespace ksw::tools {

class CarelessUser : public testing::Driver {
public:
    /// Each action is said before it is done. Files are picked from, and saved into, `own_files`.
    CarelessUser(testing::Office& office, const testing::Start& start, Dice& dice, const Say& say,
                 const QDir& own_files);
    ~CarelessUser() override;

    void do_something();
    bool has_logged_in();
    /// Whether nothing is open but the main screen.
    bool is_at_main_screen();
    /// The n-th of the menu's commands, counted round and round. False when that is disabled.
    bool use_menu(int number);

private:
    void announce(const QString& action);
    bool give_known_password();
    void work_popup();
    void work_picker(QFileDialog& picker);
    QWidget* some_control();
    void work(QWidget& control);
    void click_somewhere(QWidget& control, int clicks = 1);
    void roll_wheel(QWidget& control);
    void type_something();
    void press_some_key();
    void let_time_pass();

    testing::Office& office_;
    Dice& dice_;
    const Say& say_;
    QDir own_files_;
    std::map<QString, int> times_worked_;
    QTimer rescue_;
};

} // namespace ksw::tools
