// The check that every box of a page, found by its caption, edits the right field and that Save stores it.
#pragma once

#include "clientpages/case_fixture.h"
#include "platform/fields/display.h"

namespace ksw::testing {

// Describes one box by its caption, the field behind it and, where needed, what to type.
// BoundBoxes types a value into every box of a page, saves, and reads the values back in a second
// run. Both passes walk the boxes in the same order, since the expected texts are matched by
// position. If keys is empty, a value is made from the type of the field, and if stored is empty,
// the keys themselves are expected.
struct BoundBox {
    /// Boxes under one caption are listed in the order in which they stand.
    QString caption;
    Field field;
    /// For a masked box: the keys, and the text that they make.
    QString keys{}, stored{};
};

inline BoundBox phone_box(const QString& caption, const Text& field) {
    return {caption, field, "5552345678", "(555)234-5678"};
}

// The digits after the tenth are the extension: 5552345678 and 42 make "(555)234-5678@42".
inline BoundBox extension_box(const QString& caption, const Text& field) {
    return {caption, field, "555234567842", "(555)234-5678@42"};
}

// Gives two boxes for each number, the date before the text: {3, 4} makes Date 3, Text 3, Date 4,
// Text 4.
inline std::vector<BoundBox> status_rows(std::initializer_list<int> numbers) {
    std::vector<BoundBox> boxes;
    for (const int number : numbers) {
        boxes.push_back({QString("Date %1").arg(number), auto2::status[number]});
        boxes.push_back({QString("Text %1").arg(number), auto2::stat_text[number]});
    }
    return boxes;
}

struct BoundPage {
    QString name;
    QStringList tabs; ///< From the outer one inwards.
    std::vector<BoundBox> boxes;
};

// GoogleTest finds this by the namespace of its argument and prints the name of the page in place
// of the raw bytes of the parameter.
inline void PrintTo(const BoundPage& page, std::ostream* out) {
    *out << page.name.toStdString();
}

struct BoundBoxes : CaseTest, ::testing::WithParamInterface<BoundPage> {
    void type_save_and_read_back() {
        turn_to_page(user);
        user.app().state.super_pass = user.app().state.brief_pass = true;
        std::vector<QString> expected;
        for_each_box([&](const BoundBox& box, const Target& target) {
            // The count of boxes so far goes into the value, so neighbouring boxes of one type
            // mostly differ and a caption bound to the wrong field shows up. Logical fields all
            // get "Y".
            const QString keys =
                box.keys.isEmpty() ? keys_for(box.field, static_cast<int>(expected.size())) : box.keys;
            expected.push_back(box.stored.isEmpty() ? keys : box.stored);
            // A box that already shows the expected text would prove nothing. A failed ASSERT
            // leaves just this lambda, so the value is pushed before it to keep the later pass in
            // step.
            ASSERT_NE(shown(user, box.field), expected.back());
            user.type(target, keys);
            EXPECT_EQ(shown(user, box.field), expected.back());
        });
        save();

        // A new run has none of the first one's state in memory, so what it shows has come from
        // storage.
        Driver next_run(office);
        turn_to_page(next_run);
        auto text = expected.begin();
        for_each_box([&](const BoundBox& box, const Target& target) {
            EXPECT_EQ(shown(next_run, box.field), *text);
            // The box may show more than the field's text, hence startsWith. The increment belongs
            // here, after the check above has used the same element.
            EXPECT_TRUE(next_run.text(target).startsWith(*text++)) << next_run.text(target).toStdString();
        });
    }

private:
    void turn_to_page(Driver& driver) const {
        driver.go_to_client(adams);
        for (const QString& tab : GetParam().tabs)
            driver.tab(tab);
    }

    static void for_each_box(const std::function<void(const BoundBox&, const Target&)>& visit) {
        std::map<QString, int> seen;
        for (const BoundBox& box : GetParam().boxes) {
            SCOPED_TRACE(box.field.qualified_name().toStdString());
            // Counts the boxes under a caption from 1, so the second "Phone" of a page becomes
            // {"Phone", 2}. This is why boxes with one caption must be listed as they stand on the
            // page.
            visit(box, {box.caption, ++seen[box.caption]});
        }
    }

    static QString shown(Driver& driver, const Field& field) {
        return display_text(driver.app().tables.cursor_of(field), field);
    }

    // At place 0 this gives 5 January 2009, "Y", "1" or "1.25", or "Q0", and at place 1 the next
    // day, "2" and "Q1". Numbers start from 1, as 0 could pass for an empty field. Text is cut to
    // the width of the field, so at width 1 places no longer differ.
    static QString keys_for(const Field& field, int place) {
        switch (field.type) {
        case FieldType::date:
            return date_text(QDate(2009, 1, 5).addDays(place));
        case FieldType::logical:
            return "Y";
        case FieldType::number:
            return QString::number(place + 1) + (field.decimals > 0 ? ".25" : "");
        default:
            return ('Q' + QString::number(place)).left(field.width);
        }
    }
};

// Becomes part of the test's name, so a page name must be unique and made of letters, digits and
// underscores.
inline std::string page_name(const ::testing::TestParamInfo<BoundPage>& info) {
    return info.param.name.toStdString();
}

} // namespace ksw::testing
