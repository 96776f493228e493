// Every field a dialog reads as it is typed, typed key by key as the views
// hand each keystroke over, then left by every way the dialog has: another
// field, another line or kind, OK. A text the field does not take ("1e3",
// a number past its range, "3o00", nothing) brings the field's message on
// leaving; the field keeps its text and its line or selection, the value
// beside it shows no number meanwhile, and OK writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/beam_ends_dialog.h"
#include "ui/dialogs/embrasure_dialog.h"
#include "ui/dialogs/position_dialogs.h"
#include "ui/dialogs/small_element_dialogs.h"
#include "ui/dialogs/tests/opening_request.h"

namespace {

// One live field of a fresh dialog model.
struct Live {
    // The text as the view hands it over after one more key.
    std::function<void(const std::string&)> type;
    // The field's text as the model keeps it.
    std::function<std::string()> shown;
    // What the dialog shows beside the field from its value (the other box
    // of a pair, the size's line, the position line).
    std::function<std::string()> beside;
    // Where the user is in the dialog (selected line, kind): leaving must not
    // move it.
    std::function<std::string()> place;
    // The ways to leave the field; each answers false when refused.
    std::vector<std::pair<std::string, std::function<bool()>>> leaves;
    // OK: false when refused. Nothing is written then.
    std::function<bool()> ok;
    // The field the model put the user back on, and the field itself.
    std::function<int()> refused;
    int field = 0;
};

struct Refusal {
    std::string text;
    std::string message;
};

struct LiveCase {
    std::string name;
    std::function<Live()> make;
    std::vector<Refusal> refusals;
};

bool hasDigit(const std::string& text) {
    return text.find_first_of("0123456789") != std::string::npos;
}

// Texts a field refuses with its range's message: a number past it, and
// texts that are no number, which are told the range as well (that a whole
// number is asked, in a field of whole numbers).
std::vector<Refusal> refusals(const std::string& rangeMessage, const std::string& past,
                              const std::string& noNumber = {}) {
    const std::string told = noNumber.empty() ? rangeMessage : noNumber;
    return {{"1e3", told}, {past, rangeMessage}, {"3o00", told}, {"", told}};
}

// Texts refused by an offset on the building site.
std::vector<Refusal> siteRefusals() {
    return refusals("Введите число от -1000000 до 1000000.", "1000001");
}

// The opening dialog on "Форма №1" with the second size ("Ширина") selected.
std::shared_ptr<gui::CEmbrasureDlg> openingDialog() {
    auto dialog = std::make_shared<gui::CEmbrasureDlg>();
    dialog->setup(gui_test::formOneOpeningRequest(), {});
    dialog->initDialog();
    dialog->selectParam(1);
    return dialog;
}

Live openingField(gui::CEmbrasureDlg::NumberFieldId field) {
    using D = gui::CEmbrasureDlg;
    std::shared_ptr<D> d = openingDialog();
    Live live;
    live.field = field;
    live.type = [d, field](const std::string& text) {
        switch (field) {
        case D::FieldValue: d->setValueText(text); break;
        case D::FieldValueCourses: d->setValueCoursesText(text); break;
        case D::FieldOffset: d->setOffsetText(text); break;
        case D::FieldLevel: d->setLevelText(text); break;
        default: d->setLevelCoursesText(text); break;
        }
    };
    live.shown = [d, field] {
        switch (field) {
        case D::FieldValue: return d->valueText();
        case D::FieldValueCourses: return d->valueCoursesText();
        case D::FieldOffset: return d->offsetText();
        case D::FieldLevel: return d->levelText();
        default: return d->levelCoursesText();
        }
    };
    live.beside = [d, field] {
        switch (field) {
        case D::FieldValue: return d->valueCoursesText() + "|" + d->paramLines()[1];
        case D::FieldValueCourses: return d->valueText() + "|" + d->paramLines()[1];
        case D::FieldOffset: return d->offsetLine();
        case D::FieldLevel: return d->levelCoursesText() + "|" + d->levelLine();
        default: return d->levelText() + "|" + d->levelLine();
        }
    };
    live.place = [d] { return std::to_string(d->paramSelection()) + "|" + std::to_string(d->kindSelection()); };
    live.leaves = {{"Tab to the next field", [d, field] { return d->leaveField(field); }},
                   {"a click on another size", [d] { return d->selectParam(0); }},
                   {"the same size clicked again", [d] { return d->selectParam(1); }},
                   {"another contour kind", [d] { return d->selectKind(3); }}};
    // The size boxes are what another line or kind leaves; the offset and
    // level are left only for another field or OK.
    if (field == D::FieldOffset || field == D::FieldLevel || field == D::FieldLevelCourses)
        live.leaves.resize(1);
    live.ok = [d] { return d->confirm(); };
    live.refused = [d] { return d->refusedField(); };
    return live;
}

// "Параметры торцов" on a slant end of a log, "Ширина" (50) selected on the
// chosen side.
struct BeamEndsFixture {
    BeamEndsFixture() {
        logic_model::Project& project = logic_model::ProjectSingleton::Instance();
        project.newProject();
        logic_model::House& house = *project.getHouse();
        logic_model::Profile* profile = house.getProfileLibrary()->addProfile(logic_model::Profile());
        house.addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 1, profile);
        dialog.beams.push_back(&house.getWalls().back()->getRows().front().getBeams().front());
        dialog.initDialog();
        for (auto side : {gui::BeamEndsDlg::Left, gui::BeamEndsDlg::Right})
            dialog.selectKind(side, 1);
        project.clearHistory();
    }
    gui::BeamEndsDlg dialog;
};

Live beamEndField(gui::BeamEndsDlg::Side side) {
    using D = gui::BeamEndsDlg;
    auto f = std::make_shared<BeamEndsFixture>();
    D* d = &f->dialog;
    Live live;
    live.field = side;
    live.type = [f, d, side](const std::string& text) { d->setValueText(side, text); };
    live.shown = [f, d, side] { return d->valueText(side); };
    live.beside = [f, d, side] { return d->paramLines(side)[0]; };
    live.place = [f, d, side] {
        return std::to_string(d->paramSelection(side)) + "|" + std::to_string(d->kindSelection(side));
    };
    live.leaves = {{"Tab to the next field", [f, d, side] { return d->leaveValue(side); }},
                   {"a click on another size", [f, d, side] { return d->selectParam(side, 1); }},
                   {"the same size clicked again", [f, d, side] { return d->selectParam(side, 0); }},
                   {"another end kind", [f, d, side] { return d->selectKind(side, 2); }}};
    // OK applies, in one undo step, only what it took.
    live.ok = [f, d] {
        if (!d->confirm())
            return false;
        d->apply();
        return true;
    };
    live.refused = [f, d] { return d->refusedField(); };
    return live;
}

Live typedPointField(gui::GetPositionDlg::Field field) {
    using D = gui::GetPositionDlg;
    auto d = std::make_shared<D>();
    d->dX = 100;
    d->dY = 200;
    d->initDialog();
    Live live;
    live.field = field;
    live.type = [d, field](const std::string& text) { d->onTextChanged(field, text); };
    live.shown = [d, field] { return d->text(field); };
    // The point's other two fields, computed from the two typed last.
    live.beside = [d, field] {
        std::string others;
        for (D::Field other : {D::FieldDX, D::FieldDY, D::FieldA, D::FieldR}) {
            if (other != field && other != d->changedBefore())
                others += d->text(other) + "|";
        }
        return others;
    };
    live.place = [] { return std::string(); };
    live.leaves = {{"Tab to the next field", [d, field] { return d->leaveField(field); }}};
    live.ok = [d] { return d->confirm(); };
    live.refused = [d] { return d->refusedField(); };
    return live;
}

// The heights below are told within the levels of an empty house: a storey
// (3000) either side of its base.
Live coverBeamField(gui::CAddCoverBeamDlg::Field field) {
    using D = gui::CAddCoverBeamDlg;
    logic_model::ProjectSingleton::Instance().newProject();
    auto d = std::make_shared<D>();
    d->slabLevel = 3000;
    d->fromSlab = 200;
    d->fromBase = 3200;
    // The edits' texts live in the view; the model is handed each.
    auto texts = std::make_shared<std::array<std::string, 2>>(std::array<std::string, 2>{"200", "3200"});
    Live live;
    live.field = field;
    live.type = [d, texts, field](const std::string& text) {
        (*texts)[field] = text;
        if (field == D::FromSlab)
            d->onFromSlabChanged(text);
        else
            d->onFromBaseChanged(text);
    };
    live.shown = [texts, field] { return (*texts)[field]; };
    live.beside = [d, field] { return field == D::FromSlab ? d->fromBaseText() : d->fromSlabText(); };
    live.place = [] { return std::string(); };
    live.leaves = {{"Tab to the other edit", [d, texts, field] { return d->leaveField(field, (*texts)[field]); }}};
    live.ok = [d, texts] { return d->confirm((*texts)[0], (*texts)[1]); };
    live.refused = [d] { return d->badField(); };
    return live;
}

Live slabFillLevel(gui::FillSlabSquareDlg::Field field) {
    using D = gui::FillSlabSquareDlg;
    logic_model::ProjectSingleton::Instance().newProject();
    auto d = std::make_shared<D>();
    d->setSlabLevel(3000);
    d->setLevelAboveSlab(200);
    d->initDialog();
    Live live;
    live.field = field;
    live.type = [d, field](const std::string& text) {
        d->fields[field] = text;
        if (field == D::LevelAboveSlab)
            d->onLevelAboveSlabChanged();
        else
            d->onLevelAboveBaseChanged();
    };
    live.shown = [d, field] { return d->fields[field]; };
    live.beside = [d, field] { return d->fields[field == D::LevelAboveSlab ? D::LevelAboveBase : D::LevelAboveSlab]; };
    live.place = [] { return std::string(); };
    live.leaves = {{"Tab to the other level", [d, field] { return d->leaveLevel(field); }}};
    live.ok = [d] { return d->confirm(); };
    live.refused = [d] { return d->badField(); };
    return live;
}

std::vector<LiveCase> liveCases() {
    using E = gui::CEmbrasureDlg;
    using P = gui::GetPositionDlg;
    const std::string openingSize = "Введите число от 1 до 99999.";
    std::vector<LiveCase> cases = {
        {"Параметры проема: Значение параметра (мм.)", [] { return openingField(E::FieldValue); },
         refusals(openingSize, "100000")},
        // 99999 mm are 588 courses of 170 mm.
        {"Параметры проема: Значение параметра (ряд.)", [] { return openingField(E::FieldValueCourses); },
         refusals("Введите число от 0.01 до 588.", "600")},
        // The request names no wall: the opening stays on the building site.
        {"Параметры проема: Смещение", [] { return openingField(E::FieldOffset); }, siteRefusals()},
        {"Параметры проема: Уровень (мм)", [] { return openingField(E::FieldLevel); }, siteRefusals()},
        {"Параметры проема: Уровень (ряд.)", [] { return openingField(E::FieldLevelCourses); },
         refusals("Введите число от -5882 до 5882.", "100000")},
        {"Параметры торцов: левый", [] { return beamEndField(gui::BeamEndsDlg::Left); },
         refusals("Введите число от 1 до 9999.", "100000", "Введите целое число от 1 до 9999.")},
        {"Параметры торцов: правый", [] { return beamEndField(gui::BeamEndsDlg::Right); },
         refusals("Введите число от 1 до 9999.", "100000", "Введите целое число от 1 до 9999.")},
    };
    for (P::Field field : {P::FieldDX, P::FieldDY})
        cases.push_back({"Введите точные значения: " + std::to_string(field), [field] { return typedPointField(field); },
                         siteRefusals()});
    cases.push_back({"Введите точные значения: a", [] { return typedPointField(P::FieldA); },
                     refusals("Введите число от 0 до 360.", "100000")});
    // A slab at 3000: from it the house's levels run 6000 down to it.
    const std::string fromSlab = "Введите число от -6000 до 0.";
    const std::string fromBase = "Введите число от -3000 до 3000.";
    cases.push_back({"Укажите высоту: от перекрытия",
                     [] { return coverBeamField(gui::CAddCoverBeamDlg::FromSlab); }, refusals(fromSlab, "100000")});
    cases.push_back({"Укажите высоту: от основания",
                     [] { return coverBeamField(gui::CAddCoverBeamDlg::FromBase); }, refusals(fromBase, "100000")});
    std::vector<Refusal> fillFromSlab = refusals(fromSlab, "100000");
    fillFromSlab.back().message = "Заполните все поля";
    cases.push_back({"Заполнение площади: от перекрытия",
                     [] { return slabFillLevel(gui::FillSlabSquareDlg::LevelAboveSlab); }, fillFromSlab});
    cases.push_back({"Заполнение площади: от основания",
                     [] { return slabFillLevel(gui::FillSlabSquareDlg::LevelAboveBase); },
                     refusals(fromBase, "100000")});
    return cases;
}

// The text typed one key at a time, as the view hands it over.
void typeKeyByKey(const std::function<void(const std::string&)>& type, const std::string& text) {
    type("");
    for (std::size_t length = 1; length <= text.size(); ++length)
        type(text.substr(0, length));
}

TEST(LiveFields, ATextTheFieldDoesNotTakeKeepsTheUserOnItHoweverTheyLeaveIt) {
    int checked = 0;
    for (const LiveCase& c : liveCases()) {
        for (const Refusal& refusal : c.refusals) {
            const std::size_t ways = c.make().leaves.size();
            for (std::size_t way = 0; way < ways; ++way) {
                Live live = c.make();
                SCOPED_TRACE(c.name + ", \"" + refusal.text + "\", left by " + live.leaves[way].first);
                platform::HeadlessUiScope ui;
                const std::string place = live.place();
                typeKeyByKey(live.type, refusal.text);
                EXPECT_FALSE(hasDigit(live.beside())) << "the value beside shows a number: " << live.beside();

                EXPECT_FALSE(live.leaves[way].second());
                ASSERT_EQ(1u, ui->messages().size());
                EXPECT_EQ(refusal.message, ui->messages()[0].text);
                EXPECT_EQ(live.field, live.refused());
                EXPECT_EQ(refusal.text, live.shown()) << "the field lost its text";
                EXPECT_EQ(place, live.place()) << "the dialog moved on";
                EXPECT_FALSE(hasDigit(live.beside()));

                // OK is one more way to leave it, and writes nothing.
                EXPECT_FALSE(live.ok());
                ASSERT_EQ(2u, ui->messages().size());
                EXPECT_EQ(refusal.message, ui->messages()[1].text);
                EXPECT_EQ(live.field, live.refused());
                EXPECT_EQ(refusal.text, live.shown());
                EXPECT_FALSE(logic_model::ProjectSingleton::Instance().canUndo()) << "an undo step was left";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 80);
}

TEST(LiveFields, ATextTheFieldTakesIsLeftWithoutAWordAndIsWhatOkWrites) {
    using D = gui::CEmbrasureDlg;
    platform::HeadlessUiScope ui;
    // "1e3" typed, refused, then mended to 1000: the opening is 1000 wide,
    // not the 1 that its first key read.
    std::shared_ptr<D> d = openingDialog();
    typeKeyByKey([d](const std::string& text) { d->setValueText(text); }, "1e3");
    EXPECT_FALSE(d->selectParam(0));
    d->setValueText("1000");
    EXPECT_EQ("Ширина (w) =    1000 мм", d->paramLines()[1]);
    EXPECT_TRUE(d->selectParam(0));
    EXPECT_TRUE(d->confirm());
    View2D::EmbrasureDialogRequest request = gui_test::formOneOpeningRequest();
    d->writeResult(request);
    EXPECT_EQ(1000.0, request.contour.getParams()[1].value);
    ASSERT_EQ(1u, ui->messages().size());

    // A beam end's size: "Ширина = 75" in its line, applied on OK.
    BeamEndsFixture f;
    f.dialog.setValueText(gui::BeamEndsDlg::Left, "7");
    f.dialog.setValueText(gui::BeamEndsDlg::Left, "75");
    EXPECT_EQ("Ширина = 75", f.dialog.paramLines(gui::BeamEndsDlg::Left)[0]);
    EXPECT_TRUE(f.dialog.leaveValue(gui::BeamEndsDlg::Left));
    EXPECT_TRUE(f.dialog.selectParam(gui::BeamEndsDlg::Left, 1));
    EXPECT_TRUE(f.dialog.confirm());
    f.dialog.apply();
    EXPECT_EQ(75.0, f.dialog.beams.front()->getStartEnd()->getParams()[0].value);
    EXPECT_EQ(1u, ui->messages().size());
}

}  // namespace
