/*
 * Exercises the exact-position dialog, which ties an offset (dX, dY) to an angle and a radius, and
 * the small grid step dialog. The tests hand texts to onTextChanged as a view would; the two
 * fields typed last determine the other two, so the order of typing matters. Confirm then either
 * takes the values or refuses with a message and leaves the stored ones alone. Messages are
 * collected by a headless UI scope instead of being shown.
 */
#include "ui/dialogs/position_dialogs.h"

#include "platform/surface/headless_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using gui::GetPositionDlg;
using Field = GetPositionDlg::Field;

struct Typing {
    Field field;
    std::string text;
};

// Two typed fields and the texts expected afterwards in all four, the typed ones included.
struct PositionCase {
    std::vector<Typing> typed;
    std::string dX, dY, a, R;
};

// The dialog opened on (0, 0) with the fields typed in order.
GetPositionDlg typedInto(const std::vector<Typing>& typed) {
    // initDialog has to come first because it sets the starting texts and the record of which
    // fields changed last. Two different fields typed after it replace that record completely.
    GetPositionDlg dialog;
    dialog.initDialog();
    for (const Typing& t : typed)
        dialog.onTextChanged(t.field, t.text);
    return dialog;
}

TEST(GetPositionDlg, TheTwoFieldsChangedLastGiveTheOtherTwo) {
    // For 3000 and 4000 the radius is 5000 and the angle 53.13, shown as 53. Angles run from 0
    // upwards, so (1000, -1000) gives 315, not -45. Where a root has two signs the positive one is
    // taken: dY -3000 with R 5000 gives dX 4000.
    const std::vector<PositionCase> cases = {
        {{{GetPositionDlg::FieldDX, "3000"}, {GetPositionDlg::FieldDY, "4000"}}, "3000", "4000", "53", "5000"},
        {{{GetPositionDlg::FieldDX, "1000"}, {GetPositionDlg::FieldDY, "-1000"}}, "1000", "-1000", "315", "1414"},
        {{{GetPositionDlg::FieldA, "90"}, {GetPositionDlg::FieldR, "2000"}}, "0", "2000", "90", "2000"},
        {{{GetPositionDlg::FieldDY, "-3000"}, {GetPositionDlg::FieldR, "5000"}}, "4000", "-3000", "323", "5000"},
        {{{GetPositionDlg::FieldDX, "1000"}, {GetPositionDlg::FieldA, "45"}}, "1000", "1000", "45", "1414"},
        {{{GetPositionDlg::FieldDY, "1000"}, {GetPositionDlg::FieldA, "135"}}, "-1000", "1000", "135", "1414"},
        {{{GetPositionDlg::FieldDX, "3000"}, {GetPositionDlg::FieldR, "5000"}}, "3000", "4000", "53", "5000"},
        // Decimal comma or point, rounded to whole millimetres.
        {{{GetPositionDlg::FieldDX, "2999,6"}, {GetPositionDlg::FieldDY, "4000.4"}}, "2999,6", "4000.4", "53", "5000"},
    };
    for (const PositionCase& c : cases) {
        const GetPositionDlg dialog = typedInto(c.typed);
        // A typed field is expected exactly as typed, so "2999,6" is not rewritten as a rounded
        // number under the user's cursor.
        EXPECT_EQ(c.dX, dialog.text(GetPositionDlg::FieldDX)) << c.typed[0].text << " " << c.typed[1].text;
        EXPECT_EQ(c.dY, dialog.text(GetPositionDlg::FieldDY)) << c.typed[0].text << " " << c.typed[1].text;
        EXPECT_EQ(c.a, dialog.text(GetPositionDlg::FieldA)) << c.typed[0].text << " " << c.typed[1].text;
        EXPECT_EQ(c.R, dialog.text(GetPositionDlg::FieldR)) << c.typed[0].text << " " << c.typed[1].text;
    }
}

TEST(GetPositionDlg, OpensWithThePresetOffsetWholeAndPolarZero) {
    GetPositionDlg dialog;
    dialog.dX = 100.4;
    // A small negative offset must round to "0" and not to "-0".
    dialog.dY = -0.2;
    dialog.initDialog();
    EXPECT_EQ("100", dialog.text(GetPositionDlg::FieldDX));
    EXPECT_EQ("0", dialog.text(GetPositionDlg::FieldDY));
    // The polar fields open at 0 although the offset is 100 long; they are not computed until
    // something is typed.
    EXPECT_EQ("0", dialog.text(GetPositionDlg::FieldA));
    EXPECT_EQ("0", dialog.text(GetPositionDlg::FieldR));
    // The dialog opens as if dX and then dY had been typed, so a first entry in the angle or
    // radius is paired with dY.
    EXPECT_EQ(GetPositionDlg::FieldDY, dialog.lastChanged());
    EXPECT_EQ(GetPositionDlg::FieldDX, dialog.changedBefore());
}

TEST(GetPositionDlg, ValuesWithoutAnAnswerLeaveTheOtherFieldsAlone) {
    // R below |dX| or |dY|; dX with a at 90 or 270; dY with a at 0 or 180.
    const std::vector<std::vector<Typing>> cases = {
        {{GetPositionDlg::FieldDX, "3000"}, {GetPositionDlg::FieldR, "1000"}},
        {{GetPositionDlg::FieldDY, "-3000"}, {GetPositionDlg::FieldR, "1000"}},
        {{GetPositionDlg::FieldDX, "3000"}, {GetPositionDlg::FieldA, "90"}},
        {{GetPositionDlg::FieldDX, "3000"}, {GetPositionDlg::FieldA, "270"}},
        {{GetPositionDlg::FieldDY, "3000"}, {GetPositionDlg::FieldA, "0"}},
        {{GetPositionDlg::FieldDY, "3000"}, {GetPositionDlg::FieldA, "180"}},
    };
    for (const std::vector<Typing>& typed : cases) {
        GetPositionDlg dialog;
        dialog.dX = 10;
        dialog.dY = 20;
        dialog.initDialog();
        dialog.onTextChanged(typed[0].field, typed[0].text);
        // The copy is taken between the two entries, because the first one may already recompute
        // other fields. It is the second entry that has to leave them alone.
        const GetPositionDlg before = dialog;
        dialog.onTextChanged(typed[1].field, typed[1].text);
        for (int f = 0; f < 4; ++f) {
            // These letters catch "nan" and "inf" in either case. With dX 3000 and R 1000 the
            // missing side would be the root of 1000² - 3000², a negative number.
            const std::string& text = dialog.text(static_cast<Field>(f));
            EXPECT_EQ(std::string::npos, text.find_first_of("nifNIF")) << text;
        }
        EXPECT_TRUE(std::isfinite(dialog.dX));
        EXPECT_TRUE(std::isfinite(dialog.dY));
        // The two fields without an answer keep what they showed.
        for (int f = 0; f < 4; ++f) {
            if (f == typed[0].field || f == typed[1].field)
                continue;
            EXPECT_EQ(before.text(static_cast<Field>(f)), dialog.text(static_cast<Field>(f)))
                << typed[0].text << " " << typed[1].text;
        }
    }
}

TEST(GetPositionDlg, OkReadsTheOffsetFromTheTexts) {
    GetPositionDlg dialog = typedInto({{GetPositionDlg::FieldA, "53.13"}, {GetPositionDlg::FieldR, "5000"}});
    dialog.confirm();
    // With the angle as 53, 5000 · cos 53° is 3009.07 and 5000 · sin 53° is 3993.18. The typed
    // 53.13 would have given about 3000 and 4000.
    EXPECT_EQ(3009.0, dialog.dX);  // a is whole: 53 degrees
    EXPECT_EQ(3993.0, dialog.dY);
}

TEST(GetPositionDlg, ANumberNoSiteHasGivesNoPointAndIsRefused) {
    struct Case {
        std::vector<Typing> typed;
        Field refused;
        const char* message;
    };
    // About 4.4e299 still fits a double, whose limit is near 1.8e308, so this text is refused for
    // its range and not because it overflows.
    const std::string angle300(300, '4');
    const Case cases[] = {
        {{{GetPositionDlg::FieldDY, "200"}, {GetPositionDlg::FieldDX, "99999999999999999999"}},
         GetPositionDlg::FieldDX, "Введите число от -1000000 до 1000000."},
        {{{GetPositionDlg::FieldR, "2000"}, {GetPositionDlg::FieldA, angle300}}, GetPositionDlg::FieldA,
         "Введите число от 0 до 360."},
        {{{GetPositionDlg::FieldA, "45"}, {GetPositionDlg::FieldR, "-1"}}, GetPositionDlg::FieldR,
         "Введите число от 0 до 1000000."},
        {{{GetPositionDlg::FieldDX, "100"}, {GetPositionDlg::FieldDY, "3o00"}}, GetPositionDlg::FieldDY,
         "Введите число от -1000000 до 1000000."},
    };
    for (const Case& c : cases) {
        // A new scope for each case keeps the message count at one per refusal.
        platform::HeadlessUiScope ui;
        GetPositionDlg dialog = typedInto(c.typed);
        // No value follows from the refused one.
        for (int f = 0; f < 4; ++f) {
            if (f != c.typed[0].field && f != c.typed[1].field) {
                EXPECT_EQ("", dialog.text(static_cast<Field>(f))) << c.typed[1].text.substr(0, 20);
            }
        }
        // The offset is read after the typing, so the comparison below covers what confirm does
        // and nothing earlier.
        const double x = dialog.dX;
        const double y = dialog.dY;
        EXPECT_FALSE(dialog.confirm());
        EXPECT_EQ(c.refused, dialog.refusedField());
        ASSERT_EQ(1u, ui->messages().size());
        EXPECT_EQ(c.message, ui->messages()[0].text);
        EXPECT_EQ(x, dialog.dX);
        EXPECT_EQ(y, dialog.dY);
    }
}

TEST(GetPositionDlg, ARadiusThatFollowsFromFarCoordinatesIsNoReasonToRefuse) {
    GetPositionDlg dialog =
        typedInto({{GetPositionDlg::FieldDX, "1000000"}, {GetPositionDlg::FieldDY, "-1000000"}});
    // 1000000 · √2 is 1414213.56, shown as 1414214. That is past the 1000000 allowed for a typed
    // radius, but this one was computed from two coordinates that are each within range.
    EXPECT_EQ("1414214", dialog.text(GetPositionDlg::FieldR));
    EXPECT_TRUE(dialog.confirm());
    EXPECT_EQ(1000000.0, dialog.dX);
    EXPECT_EQ(-1000000.0, dialog.dY);
}

TEST(GridDlg, RefusesStepsOutsideOneToAMillionAndKeepsATypedFraction) {
    platform::HeadlessUiScope ui;
    gui::GridDlg dialog;
    // stepText rounds for display while step keeps its fraction, so a refused confirm must leave
    // 99.6 and not the 100 shown.
    dialog.step = 99.6;
    EXPECT_EQ("100", dialog.stepText());
    for (const char* refused : {"0", "1000001", "-5", "abc", ""}) {
        EXPECT_FALSE(dialog.confirm(refused)) << refused;
        EXPECT_EQ(99.6, dialog.step);
    }
    EXPECT_EQ(5u, ui->messages().size());
    EXPECT_EQ("Введите число от 1 до 1000000.", ui->messages()[0].text);
    // Both ends of the range are accepted.
    EXPECT_TRUE(dialog.confirm("1"));
    EXPECT_TRUE(dialog.confirm("1000000"));
    EXPECT_TRUE(dialog.confirm("250,5"));
    EXPECT_EQ(250.5, dialog.step);
}

}  // namespace
