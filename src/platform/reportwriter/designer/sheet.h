// A layout as a text document that can be edited like any letter. Expressions stand in it as text in braces.
#pragma once

#include "platform/reportwriter/designer/formats.h"

#include <QTextCursor>
#include <QTextDocument>

namespace ksw::reportwriter {

/// Where an expression or a marker stands in the document.
struct Place {
    int line;           ///< `Line::number` in the layout that was read with it.
    QString expression; ///< Empty for a marker.
    int from;
    int to;
};

struct Reading {
    Layout layout;
    std::vector<Place> places;
};

class Sheet : public QTextDocument {
public:
    /// It starts unmodified, with nothing to undo.
    Sheet(const Layout& layout, QString picture_folder);

    Reading read() const;
    PageSetup page() const;
    void set_page(const PageSetup& page);
    const Letters& normal() const { return original_.normal; }

    void insert_token(QTextCursor& cursor, const Token& token);
    /// Inserts rows that have the same columns, and leaves the cursor after them.
    void insert_table(QTextCursor& cursor, const std::vector<TableRow>& rows);
    /// Makes a picture file part of the layout, and returns the name that it has there.
    QString adopt_picture(const QByteArray& bytes);

private:
    void write_paragraph(QTextCursor& cursor, const Paragraph& paragraph);
    QImage image_of(const PlacedPicture& picture) const;

    Layout original_; ///< For its name, its normal letters and its pictures.
    QString picture_folder_;
    int images_ = 0;
};

/// A marker in the words that the designer shows: "Page header, first page only".
QString describe(const Marker& marker);
/// Spans as the designer shows them, and back.
QString shown_text(const std::vector<Span>& spans);
std::vector<Span> spans_shown_as(const QString& text, const Letters& letters);

} // namespace ksw::reportwriter
