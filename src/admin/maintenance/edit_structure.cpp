// The structure editor. A field keeps its name: rows are carried over by name, so renaming would empty it.
#include "admin/maintenance/structure_changes.h"
#include "admin/maintenance/table_tool.h"
#include "platform/forms/kit.h"

namespace ksw {

using namespace forms;

namespace {

/// Each begins with the letter of its type.
QStringList type_names() {
    return {"Character", "Numeric", "Date", "Logical", "Memo"};
}

// The value of a FieldType is its letter, which is matched with the first letter of each name. A
// type outside the list gives an empty string.
QString type_name(FieldType type) {
    for (const QString& name : type_names()) {
        if (name.startsWith(static_cast<char>(type)))
            return name;
    }
    return {};
}

// The types for which the user chooses a width; take_field() stores 0 for the others.
bool has_width(FieldType type) {
    return type == FieldType::text || type == FieldType::number;
}

// Edits a copy of the field list, so the stored structure stays as it is until the caller acts on
// what run() returns. The boxes are bound to name_, type_, width_ and decimals_: show_field()
// fills these from the current line, and take_field() writes them back whenever a box changes. A
// new line therefore has to be followed by show_field(), or the next change would overwrite it
// with the values of the old one.
class StructureEditor {
public:
    StructureEditor(App& app, const QString& table, const tables::Structure& stored)
        : app_(app), stored_(stored), fields_(stored.fields()),
          screen_(app.ui, {"structure", "Structure of " + table}) {}

    std::optional<tables::Structure> run() {
        // Fills the boxes' variables from the first line before the boxes are built on them.
        show_field();
        const auto take = [this] { take_field(); };
        screen_.run(Column{
            List(line_, {{"Name", 14}, {"Type", 12}, {"Width", 7}, {"Decimals", 9}},
                 [this] { return lines(); })
                .lines(14)
                .on_move([this] { show_field(); }),
            Line{"Name", text(name_, 10).on_change(take).enabled_when([this] { return is_new_; }), "Type",
                 drop_down(type_, type_names()).on_change(take), "Width",
                 amount(width_, "999").on_change(take).enabled_when([this] {
                     return has_width(field().type);
                 }),
                 "Decimals", amount(decimals_, "99").on_change(take).enabled_when([this] {
                     return field().type == FieldType::number;
                 })},
            Line{button("&Insert", [this] { insert(); }),
                 button("&Delete", [this] { remove(); }).enabled_when([this] { return fields_.size() > 1; }),
                 spacer(), button("OK", [this] { confirm(); }),
                 button("Cancel", screen_.closer()).cancels().on_escape()}});
        return result_;
    }

private:
    // Lines count from 1. The list must never become empty, which is why Delete is disabled when
    // one field is left; at() throws if the line is out of range.
    tables::FieldSpec& field() { return fields_.at(line_ - 1); }

    std::vector<QStringList> lines() const {
        std::vector<QStringList> all;
        for (const tables::FieldSpec& each : fields_)
            all.push_back({QString::fromStdString(each.name), type_name(each.type),
                           each.width > 0 ? QString::number(each.width) : QString(),
                           each.type == FieldType::number ? QString::number(each.decimals) : QString()});
        return all;
    }

    void show_field() {
        name_ = QString::fromStdString(field().name);
        type_ = type_name(field().type);
        width_ = field().width;
        decimals_ = field().decimals;
        // Decides whether the name can be typed: a field of the stored structure has its name
        // locked, an inserted one does not.
        is_new_ = !stored_.find(field().name);
    }

    void take_field() {
        // Turns the chosen name back into its type by the first letter, so Numeric gives N. The
        // name must not be empty.
        const auto type = static_cast<FieldType>(type_.front().toLatin1());
        // Width and decimals are dropped where the type has none, but the variables keep them: a
        // text field of width 10 that is switched to Date is stored with 0, and gets its 10 back
        // if it is switched to Character again at once.
        field() = {name_.toLower().toStdString(), type, has_width(type) ? width_ : 0,
                   type == FieldType::number ? decimals_ : 0};
    }

    void insert() {
        fields_.insert(fields_.begin() + line_++, {"", FieldType::text, 10});
        show_field();
    }

    void remove() {
        fields_.erase(fields_.begin() + line_ - 1);
        // Deleting the last of five lines would leave line_ at 5 with four fields, so it is
        // brought back to 4.
        line_ = std::min(line_, static_cast<int>(fields_.size()));
        show_field();
    }

    void confirm() {
        const tables::Structure changed(fields_);
        const QStringList lost = losses(stored_.fields(), changed.fields());
        // Declining returns to the editor with all edits still in place. A change that loses
        // nothing, such as a wider field, is not asked about.
        if (!lost.isEmpty() && !ask(app_.ui, lost.join('\n') + "\n\nMake these changes permanent?",
                                    "Expert Help", Icon::warning))
            return;
        // Pressing OK without a difference leaves the result empty, just as Cancel does, so the
        // caller does not rebuild the table for nothing.
        if (changed != stored_)
            result_ = changed;
        screen_.close();
    }

    App& app_;
    const tables::Structure& stored_;
    FieldSpecs fields_;
    std::optional<tables::Structure> result_;
    QString name_, type_;
    int line_ = 1, width_ = 0, decimals_ = 0;
    bool is_new_ = false;
    // Declared last, so that it is destroyed before the variables that its boxes refer to.
    Screen screen_;
};

} // namespace

std::optional<tables::Structure> edit_structure(App& app, const QString& table,
                                                const tables::Structure& structure) {
    return StructureEditor(app, table, structure).run();
}

} // namespace ksw
