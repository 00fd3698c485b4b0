// Everything that a screen works with reaches it through one `App&`, so one process can hold several users.
#pragma once

#include "data/office_settings.h"
#include "data/remembered_password.h"
#include "data/shared_tables.h"
#include "data/workstation_settings.h"
#include "platform/forms/ui.h"
#include "platform/tables/database.h"
#include "shell/run_state.h"

#include <QDir>

namespace ksw {

namespace desktop {
class Desktop;
}
namespace reportwriter {
class Printer;
}
class MainScreenHandle;
struct Screens;

/// One user's place of work: all that exists before the data folder is known.
struct Desk {
    forms::Ui& ui;
    Clock& clock;
    reportwriter::Printer& printer;
    desktop::Desktop& desktop;
    tables::FileSystem& files;
    const Screens& screens;
    WorkstationSettings workstation;
    QDir launch_folder;
};

/// A desk at work on a data folder.
struct App : Desk {
    App(const Desk& desk, const QDir& data_folder)
        : Desk(desk), folder(data_folder.absolutePath()), database(folder.filesystemAbsolutePath(), files),
          tables(database), office(folder) {}

    /// The data folder, also in archive mode.
    const QDir folder;
    tables::Database database;
    SharedTables tables;
    OfficeSettings office;
    RunState state;
    /// What the user logged in with, which opens the terminal lock even if it has been changed since.
    RememberedPassword toenter;
    /// Null until the main screen is open.
    MainScreenHandle* main_screen = nullptr;
};

} // namespace ksw
