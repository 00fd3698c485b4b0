// Replacing the picture at the head of every letter.
#include "correspondence/setup/setup_screens.h"
#include "data/file_names.h"
#include "data/schema/settings.h"
#include "data/work_folders.h"
#include "platform/forms/kit.h"
#include "platform/forms/pickers.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"

#include <QBuffer>
#include <QImageReader>

namespace ksw {

using namespace forms;

namespace {

// Lets the user try out a new letterhead picture and then make it the stored one. A candidate, set
// by an upload or by "No Image", covers the stored picture in the preview, and showing a stored
// picture again discards it. Only accepting changes anything lasting: the picture is copied into
// the data folder under a new name, and that name is written to the settings. The screen closes
// after that, whether or not the storing succeeded.
constexpr qint64 largest_picture = 400'000;
constexpr auto no_valid_selection = "Error occured or no valid selection made.";

/// Reads all of it: a picture that is cut off must not get onto every letter.
bool is_whole_picture(const QString& path) {
    // Read whole first, without waiting: a named pipe in its place would hold up Qt's open.
    QByteArray bytes = read_bounded(path, read_limits::photo());
    // The buffer works on the bytes above and the reader on the buffer, so they are declared in
    // this order and destroyed in reverse.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is taken from the bytes themselves, not from a file extension.
    reader.setDecideFormatFromContent(true);
    // Decodes the picture itself instead of stopping at its header; a null image means that this
    // failed.
    return !reader.read().isNull();
}

// One row of the instructions: number, text, and a fixed-width place for a button or a hint, which
// keeps the right-hand column aligned over all steps.
Items step(const char* number, const Item& text, const Item& beside) {
    return {Column{subheading(number)}, Column{text}.stretch(), sized(beside, 215)};
}

class LetterheadScreen {
public:
    explicit LetterheadScreen(App& app)
        : app_(app), office_(app.database.open(settings::table)),
          screen_(app.ui, {.name = "v_getletterhead", .size = {840, 455}, .frame = Frame::no_close_box}) {
        // The screen opens on the sample letterhead, not on the office's own. This needs the
        // settings cursor, which is already open by now.
        show_stored(false);
    }

    void run() {
        screen_.run(Column{
            heading("Adding Your Own Letterhead For Form Letters & Reports"),
            Line{"Our sample letterhead:", spacer(),
                 label("( Your image needs to FILL UP yet FIT neatly within borders below. )")
                     .color(colors::muted)},
            Buttons{panel(picture([this] { return chosen_.value_or(stored_); }, {550, 110}).named("preview"),
                          Qt::white)},
            steps(),
            Line{
                label("( Keep your image file size under 400k.   )").color(colors::muted), spacer(),
                label(
                    "For best (clearer) printouts, image should be created at 300 DPI.         This is NOT a "
                    "requirement.")
                    .color(colors::muted)},
            separator(),
            Line{check_box(
                     "If checked this means you don't want to use ANY image for your letterhead.  (eg. Logo "
                     "is Pre-Printed!)",
                     wants_no_image_)
                     .named("wants_no_image"),
                 spacer(), button("&No Image", [this] { choose_no_image(); })},
            Buttons{button([this] { return QString(shows_current_ ? "&Reset" : "Show &Current"); },
                           [this] { show_stored(!shows_current_); }),
                    button("E&xit", screen_.closer()).on_escape()}});
    }

private:
    Item steps() {
        return Fields{
            step("Step 1 :",
                 label("First please understand that we can subtitute your image for use as your letterhead "
                       "but this program does not create that graphical image for you.  You will have to use "
                       "your own resources to create the letterhead.")
                     .wrapped(),
                 label("Width = 2250 pixels   (at 300 dpi)\nHeight = 450 pixels     (at 300 dpi)").bold()),
            step("Step 2 :",
                 label("Most offices will have at least one computer savvy person that can easily create the "
                       "required JPEG image file with the above dimensions.  Click the following button to "
                       "get the specs printed on paper to give to that person.")
                     .wrapped(),
                 button("&Print Specs", [this] { print_specs(); })),
            step("Step 3 :",
                 label("Once the image has been independently created and is believed to be usable, click "
                       "[Upload JPG] button to upload the (.jpg)  file to this program so that it may be "
                       "previewed.  View results at top of this screen.")
                     .wrapped(),
                 button("&Upload JPG", [this] { upload(); })),
            step("Step 4 :",
                 label("Preview your original file above and if acceptable, click the \"I Accept\" button "
                       "located to the right.  Your new image should then become the default letterhead for "
                       "your printed documents.")
                     .wrapped(),
                 button("I &Accept", [this] { accept(); }).enabled_when([this] {
                     // This condition is what allows accept to use the candidate without testing
                     // it.
                     return chosen_.has_value();
                 }))};
    }

    // Drops the candidate as well, so switching the view also disables "I Accept". For instance,
    // show_stored(true) turns the button's caption to "Reset" and previews the office's own
    // letterhead. If the file cannot be found, the path is left empty.
    void show_stored(bool current) {
        shows_current_ = current;
        chosen_.reset();
        office_.refresh();
        stored_ = find_in_folder(app_.folder, current ? office_[settings::letterhead] : sample_letterhead)
                      .value_or(QString());
    }

    void print_specs() {
        if (print_report(app_, {"v_chg_let_head"}, {.dialog = true}))
            tell_status(app_, "Instructions have been sent to printer.");
    }

    void upload() {
        const auto file = pick_file(app_.ui, {.title = "Get JPEG Image",
                                              .folder = QDir::rootPath(),
                                              .filter = "JPEG Images (*.jpg *.JPG)",
                                              .prompt = "JPEG Images",
                                              .button = "OK"});
        // A cancelled dialog leaves an earlier candidate in place.
        if (!file)
            return;
        // The size is checked before the file is read. The limit counts decimal bytes and is
        // inclusive: 400,000 passes and 400,001 is refused.
        if (QFileInfo(*file).size() > largest_picture)
            tell_status(
                app_,
                "You have selected a file that is TOO LARGE for this purpose.\n\nPlease find a way to keep "
                "your image size under 400K!",
                Icon::stop);
        else if (!is_whole_picture(*file))
            tell_status(app_, "That file is not a picture that can be printed.", Icon::stop);
        else
            chosen_ = file;
    }

    void choose_no_image() {
        // The box has to be ticked before the button does anything; the tick alone changes
        // nothing.
        if (!wants_no_image_)
            return tell_status(app_, "Item not checked!  Process aborted.");
        if (fox_noyes2(app_, "Are you sure you want to PREVENT", "the use of a letterhead image?"))
            return;
        // Having no image is carried out by choosing a blank picture. Preview, acceptance and
        // storing then work just as they do for an uploaded file.
        const auto blank = find_in_folder(app_.folder, "blank_white_image.jpg");
        if (!blank)
            return tell_status(app_, "File not found!  Process aborted.");
        chosen_ = blank;
        // Refreshed before the message, so the blank picture is already in the preview when the
        // user is told to accept it.
        screen_.refresh();
        tell_status(app_, "You still must click {I Accept} button if you want to keep your selection.");
    }

    bool store(const QString& picture) {
        tables::Cursor office = office_.clone();
        // The row is locked before the picture is copied, so a refused lock leaves no unused file
        // behind.
        if (!office.lock_row())
            return false;
        // Time and extension make up the name: at 14:05:09, a file ending in ".jpg" gives
        // "Letterhead140509.jpg". The last four characters cover the dot and a three-letter
        // extension.
        const QString name =
            safe_file_name("Letterhead" + app_.clock.now().toString("HHmmss") + picture.right(4));
        // Copying comes before the write, so the settings are not switched to a name whose file is
        // still to be copied.
        copy_file(picture, path_in_folder(app_.folder, name));
        return static_cast<bool>(office.write(settings::letterhead, name));
    }

    void accept() {
        // Runs only from the button that needs a candidate, so there is one to dereference. A
        // refused lock and a refused write end in the same message.
        tell_status(app_, store(*chosen_)
                              ? "File has been set as the new default file for use as your letterhead."
                              : no_valid_selection);
        screen_.close();
    }

    App& app_;
    tables::Cursor office_;
    std::optional<QString> chosen_; ///< What "I Accept" would keep. It covers the stored picture.
    // Path of the stored or sample picture on view; empty if its file was not found.
    QString stored_;
    // Decides the caption of the switching button and which picture its next click shows.
    bool shows_current_ = false;
    bool wants_no_image_ = false;
    // Declared last, so it is built after the cursor and destroyed before the fields that its
    // controls read.
    Screen screen_;
};

} // namespace

void v_getletterhead(App& app) {
    LetterheadScreen(app).run();
}

} // namespace ksw
