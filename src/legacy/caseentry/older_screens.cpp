// The older screens were written to own the whole program; here they only borrow it.
#include "legacy/caseentry/older_screens.h"

#include "data/client.h"
#include "data/schema/auto.h"
#include "mainscreen/records/client_rows.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace ksw {
namespace {

using tables::Cursor;

/// Remembers values, where a `CursorGuard` would hold on to cursors that a re-index replaces.
class SharedPlaces {
public:
    // The client's id is kept beside the record numbers, because it still identifies the client
    // when the rows have been renumbered.
    explicit SharedPlaces(SharedTables& tables) : tables_(tables), client_id_(tables[auto_::client_id]) {
        for (Cursor* cursor : case_cursors(tables))
            remember(*cursor);
        for (Cursor* cursor : {&tables.settings, &tables.usesys, &tables.rolodex, &tables.expenses,
                               &tables.notes, &tables.offices, &tables.lookup_driver})
            remember(*cursor);
    }

    /// `user` is the row of whoever is logged in by now.
    void restore(RecordNumber user) const {
        for (const Place& place : places_) {
            // The view is put back before the row, so that a change of order or filter cannot move
            // the cursor off the remembered record.
            place.cursor->set_view(place.view);
            place.cursor->go(place.record);
        }
        // Overrides the place remembered for `usesys`, as another user may have logged in during
        // the run.
        tables_.usesys.go(user);
        // A pack gives the rows new numbers.
        if (tables_[auto_::client_id] != client_id_ && !go_to_client(tables_.auto_, client_id_))
            tables_.auto_.first();
        // Comes last, because the step above may have moved the parent after its children were
        // placed.
        tables_.auto_.sync_children();
    }

private:
    struct Place {
        Cursor* cursor;
        tables::View view;
        RecordNumber record;
    };

    void remember(Cursor& cursor) { places_.push_back({&cursor, cursor.view(), cursor.record_number()}); }

    SharedTables& tables_;
    QString client_id_;
    std::vector<Place> places_;
};

} // namespace

Command older_launcher(std::function<void(OlderScreens&)> launcher) {
    return [launcher = std::move(launcher)](App& app) {
        // Taken anew at every run of the command and before the launcher can move anything.
        const SharedPlaces places(app.tables);
        const forms::Ui::Keys keys = app.ui.keys();
        // A fault is reported in here, so that what follows is never skipped.
        app.ui.run([&] {
            // Lives inside the callback, so the module is left before the keys and places are
            // restored.
            const InModule module(app, {}, InModule::Menu::as_it_is);
            app.state.editing = false;
            OlderScreens older{app, WorkingClient(app.tables)};
            launcher(older);
        });
        app.ui.set_keys(keys);
        // With the program ending or the tables closed there are no cursors to put back and no
        // client to show. The hot keys are restored in either case.
        if (app.ui.ended() || !app.tables.is_open())
            return;
        // The places come first, since the main screen is refreshed from the client they lead to.
        places.restore(app.state.qm_recno);
        refresh_client_mainscr(app);
    };
}

forms::Scope working_scope(OlderScreens& older) {
    const auto rows = [&older](const Field& field) -> Row* {
        // The working copies take precedence. A box on one of their fields thus changes the copy
        // and not the shared cursor, which is what lets Cancel drop the typing.
        Row* copy = older.client.row_of(field);
        return copy ? copy : older.app.tables.find(field.table);
    };
    return {rows, {.editable = [&older] { return older.app.state.editing; }}};
}

bool has_client_or_tell(OlderScreens& older) {
    if (!older.client.exists())
        fox_alert1(older.app, "There Is No Current Client!", "Add Or Find One First.");
    return older.client.exists();
}

bool is_new_or_tell(OlderScreens& older) {
    if (!older.client.is_on_file())
        return true;
    fox_alert1(older.app, "The Client Just Entered Is Already On File", "Duplicate Entries Not Allowed!");
    return false;
}

bool nonextpage(OlderScreens& older) {
    App& app = older.app;
    const tables::Outcome stored = older.client.write_back(app.clock.now(), app.state.comp_user);
    // A refusal while adding may be due to a client already on file, so that is checked first and
    // gets its own message. A refusal for another reason falls through to `done`.
    if (!stored && older.client.adding() && !is_new_or_tell(older))
        return false;
    if (!forms::done(app.ui, stored))
        return false;
    // Reached after a successful write alone; after a refusal `editing` stays on and the typing is
    // kept.
    app.state.editing = false;
    app.state.comboname_display = banner_line(older.client.row());
    return true;
}

void show_stay(OlderScreens& older) {
    // A client being added is not loaded again, as that would overwrite what has been typed.
    if (!older.client.adding() && !older.client.is_current())
        older.client.load();
    older.app.ui.refresh();
}

void showpass(OlderScreens& older) {
    bind_datestuff(older.app);
    bind_fox_dateq(older.app);
    older.app.ui.refresh();
}

} // namespace ksw
