// A form in a window of its own.
#pragma once

#include "platform/forms/form.h"

namespace ksw::forms {

enum class Frame {
    closable,
    no_close_box, ///< Only the screen's own buttons close it.
    none,         ///< No title bar either.
    tool,         ///< A small modeless window that stays on top.
};

struct Window {
    QString name; ///< The object name, and the name of its picture in the gallery.
    QString title;
    /// Leave it out, and the window is as large as its content asks. It is never smaller than that needs.
    QSize size;
    Frame frame = Frame::closable;
    /// A button's access key works without Alt: for small questions with nothing to type.
    bool plain_access_keys = false;
};

/// Typically a member of the screen's own small class, declared after the state that it shows:
///
///     screen_.run(Column{fields(), Buttons{button("E&xit", screen_.closer()).on_escape()}});
class Screen : public Form {
public:
    Screen(Ui& ui, const Window& window, Scope scope = {});

    /// Shows it modally and returns when it has been closed.
    void run(const Item& content);
    /// Shows it beside the other windows and returns at once. `owner` is whatever holds the screen and its
    /// state; it is kept until the screen has been closed.
    void open(const Item& content, std::shared_ptr<void> owner);
    /// Also closes whatever is open above it.
    void close();
    /// Sizes and places the window anew, after a section of it was shown or hidden.
    void fit_content();
    Action closer() {
        return [this] { close(); };
    }

    /// Runs once the window is showing: the place for the first focus or an opening notice.
    void on_open(Action handler) { on_open_ = std::move(handler); }
    /// Asked when the user closes the window by its close box or by Escape.
    void on_close_request(Check handler) { on_close_request_ = std::move(handler); }
    /// Runs however the screen is closed, unless the run is ending.
    void on_closed(Action handler) { on_closed_ = std::move(handler); }
    /// Runs when the user turns to this window or away from it; for modeless screens.
    void on_activation(std::function<void(bool active)> handler) { on_activation_ = std::move(handler); }
    /// Away from the centre of the window below.
    void set_offset(QPoint offset) { offset_ = offset; }
    /// Marks it as a question or notice that must be answered and does not count as covering a form.
    void mark_as_message();

    bool press_escape() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepare(const Item& content);
    void size_and_place(const QWidget* below);
    void request_close();

    Window window_;
    QPoint offset_;
    Action on_open_, on_closed_;
    Check on_close_request_;
    std::function<void(bool)> on_activation_;
};

/// The dynamic properties through which the test driver and the gallery look at windows.
namespace property {
inline constexpr const char* is_message = "is_message";
inline constexpr const char* designed_size = "designed_size";
inline constexpr const char* field = "field";
inline constexpr const char* may_overlap = "may_overlap";
} // namespace property

} // namespace ksw::forms
