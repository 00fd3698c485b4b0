// The designer's writing surface: it shades fields, marks bad ones, and changes the format of the selection.
#pragma once

#include "platform/reportwriter/compose/context.h"
#include "platform/reportwriter/designer/sheet.h"

#include <QTextDocumentFragment>
#include <QTextEdit>

namespace ksw::reportwriter {

class Editor : public QTextEdit {
public:
    struct Problem {
        QString message;
        int position;
    };

    /// The context must outlive it.
    Editor(const Layout& layout, const Context& context);

    Sheet& sheet() const { return *sheet_; }
    /// Brings the shading and the problems up to date with the text.
    void check();
    const std::vector<Problem>& problems() const { return problems_; }

    Letters letters() const { return letters_of(currentCharFormat()); }
    /// Of the paragraph that the cursor is in.
    Format format() const { return format_of(textCursor().blockFormat()); }
    /// Of every paragraph that the selection touches, as one step of undo.
    void change_format(const std::function<void(Format&)>& change);
    /// Puts it in braces, unless the cursor is between braces already.
    void insert_expression(const QString& expression);
    /// On a line of its own.
    void insert_token(const Token& token);
    /// Called with a cursor that selects the marker or picture.
    void on_token_double_click(std::function<void(QTextCursor)> handler) { on_token_ = std::move(handler); }

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool names_something(const QString& text) const;

    const Context& context_;
    Sheet* sheet_;
    bool changed_ = true; ///< Since the last check.
    std::vector<Place> places_;
    std::vector<Problem> problems_;
    std::function<void(QTextCursor)> on_token_;
    /// What was copied last, with all that the clipboard's formats would lose, and its ticket there.
    mutable QTextDocumentFragment copied_;
    mutable QByteArray copied_ticket_;
};

} // namespace ksw::reportwriter
