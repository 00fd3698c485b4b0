// What the main screen does by the clock: the idle logout, the end of the supervisor's grace period, and the
// reminder to change the master password. They run on while other screens are open.
#pragma once

#include "shell/app.h"

namespace ksw {

class RunTimers {
public:
    /// They run for as long as this lives.
    explicit RunTimers(App& app);
    RunTimers(const RunTimers&) = delete;
    RunTimers& operator=(const RunTimers&) = delete;

    /// Ends the run, without a question and without saving, after six idle hours.
    void log_out_if_idle();

private:
    void count_grace_minute();
    void remind_of_master_password();

    App& app_;
    Timer idle_, grace_, reminder_;
};

} // namespace ksw
