/*
 * Tests the beam ends dialog against a real wall, and the dialogs that edit the project's flat cut
 * and slot sizes. The beam tests give the dialog the first log of each course, open it with
 * initDialog, change its working ends by side and then look at the house's logs after apply. The
 * parameter tests type into texts and call confirm, which returns the index of the refused field
 * or -1. Both fixtures work on the one project singleton and start a new project before and after
 * each test.
 */
#include "ui/dialogs/beam_ends_dialog.h"

#include <gtest/gtest.h>

#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"

namespace {

using gui::BeamEndsDlg;
using logic_model::BeamEnd;
using logic_model::FlatCut;
using Side = BeamEndsDlg::Side;

logic_model::Project& project() {
    return logic_model::ProjectSingleton::Instance();
}

// A wall of three courses in the plan editor (whose history takes the
// undo steps); the dialog on the first log of each course.
class BeamEndsDlgTest : public ::testing::Test {
protected:
    // The mediator and the new project come before the editors manager, and the wall before the
    // dialog gets its logs. The history is cleared last, so that adding the wall is not an undo
    // step and the undo in a test can only take back what the test did.
    void SetUp() override {
        View2D::Logic2DMediatorImpl::createInstance();
        project().newProject();
        model_editor::EditorsManagerImpl::create();
        auto* library = project().getHouse()->getProfileLibrary();
        logic_model::Profile* profile = library->addProfile(logic_model::Profile());
        ASSERT_TRUE(project().getHouse()->addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 3, profile));
        dialog.beams = logs();
        project().clearHistory();
    }
    // The manager goes before the project is replaced, the reverse of the order in SetUp.
    void TearDown() override {
        model_editor::EditorsManagerImpl::destroy();
        project().newProject();
    }

    // Walks the last wall, the one SetUp added, and takes the first beam of each course. The
    // pointers belong to the house; the tests call this again after apply or undo to read the
    // current state.
    static std::list<logic_model::CommonBeam*> logs() {
        std::list<logic_model::CommonBeam*> found;
        for (auto& row : project().getHouse()->getWalls().back()->getRows())
            found.push_back(&row.getBeams().front());
        return found;
    }

    platform::HeadlessUiScope ui;
    BeamEndsDlg dialog;
};

// A side without an end shows kind 0, "Без подрезки", and offers no parameters, cut types or flat
// cut controls.
TEST_F(BeamEndsDlgTest, BeamsWithoutEndsOpenOnPlainSides) {
    dialog.initDialog();
    for (Side side : {BeamEndsDlg::Left, BeamEndsDlg::Right}) {
        EXPECT_EQ(0, dialog.kindSelection(side));
        EXPECT_EQ("Без подрезки", BeamEndsDlg::kindTexts()[dialog.kindSelection(side)]);
        EXPECT_TRUE(dialog.paramLines(side).empty());
        EXPECT_EQ("", dialog.valueText(side));
        EXPECT_TRUE(dialog.cutTypeTexts(side).empty());
        EXPECT_FALSE(dialog.cutTypeEnabled(side));
        EXPECT_FALSE(dialog.flatCutChecked(side));
        EXPECT_FALSE(dialog.flatCutControlsEnabled(side));
    }
}

// A flat cut needs an end to sit on, so checking it on a bare side creates one of kind kDefault.
// The untouched right side must stay without an end. The 0 from apply is the number of logs that
// kept their old end.
TEST_F(BeamEndsDlgTest, AFlatCutOnAnEndlessSideGivesAPlainEndCarryingIt) {
    dialog.initDialog();
    dialog.setFlatCut(BeamEndsDlg::Left, true);
    EXPECT_TRUE(dialog.flatCutControlsEnabled(BeamEndsDlg::Left));
    EXPECT_EQ(0, dialog.flatCutSideSelection(BeamEndsDlg::Left));
    EXPECT_EQ(0, dialog.apply());
    for (const logic_model::CommonBeam* beam : logs()) {
        const BeamEnd* end = beam->getStartEnd();
        ASSERT_NE(nullptr, end);
        EXPECT_EQ(BeamEnd::kDefault, end->getKind());
        EXPECT_EQ(FlatCut::kFront, end->getFlatCut().getType());
        EXPECT_EQ(100.0, end->getFlatCut().getWidth());
        EXPECT_EQ(25.0, end->getFlatCut().getDepth());
        EXPECT_EQ(25.0, end->getFlatCut().getRadius());
        EXPECT_EQ(nullptr, beam->getFinishEnd());
    }
}

// The plain end exists only to carry the cut, so it goes with it, and apply then leaves the log's
// finish null instead of storing an empty end.
TEST_F(BeamEndsDlgTest, UncheckingTheFlatCutAgainLeavesNoEnd) {
    dialog.initDialog();
    dialog.setFlatCut(BeamEndsDlg::Right, true);
    dialog.setFlatCut(BeamEndsDlg::Right, false);
    EXPECT_EQ(nullptr, dialog.workingEnd(BeamEndsDlg::Right));
    dialog.apply();
    EXPECT_EQ(nullptr, logs().front()->getFinishEnd());
}

// The list of cut types depends on the kind: three for the dovetail tenon, which starts on the
// third, and two for the slant, which starts on the first. Choosing the slant replaces the working
// end, and the flat cut set on the tenon is lost with it.
TEST_F(BeamEndsDlgTest, DovetailTenonIsSymmetricAndANewKindDropsTheFlatCut) {
    dialog.initDialog();
    dialog.selectKind(BeamEndsDlg::Left, BeamEnd::kDovetailTenon);
    EXPECT_EQ((std::vector<std::string>{"Слева", "Справа", "Симметричный"}), dialog.cutTypeTexts(BeamEndsDlg::Left));
    EXPECT_EQ(2, dialog.cutTypeSelection(BeamEndsDlg::Left));
    EXPECT_EQ(BeamEnd::kSymmetric, dialog.workingEnd(BeamEndsDlg::Left)->getCutType());
    dialog.selectCutType(BeamEndsDlg::Left, 0);
    EXPECT_EQ(BeamEnd::kLeft, dialog.workingEnd(BeamEndsDlg::Left)->getCutType());
    dialog.setFlatCut(BeamEndsDlg::Left, true);
    // Entry 2 of the flat cut's sides is both sides; entry 0 is the front, as the flat cut test
    // above shows.
    dialog.selectFlatCutSide(BeamEndsDlg::Left, 2);
    EXPECT_EQ(FlatCut::kBoth, dialog.workingEnd(BeamEndsDlg::Left)->getFlatCut().getType());
    dialog.selectKind(BeamEndsDlg::Left, BeamEnd::kSlant);
    EXPECT_FALSE(dialog.flatCutChecked(BeamEndsDlg::Left));
    EXPECT_EQ((std::vector<std::string>{"Снизу", "Сверху"}), dialog.cutTypeTexts(BeamEndsDlg::Left));
    EXPECT_EQ(0, dialog.cutTypeSelection(BeamEndsDlg::Left));
}

TEST_F(BeamEndsDlgTest, ATypedValueShowsAtOnceInTheSelectedLine) {
    dialog.initDialog();
    dialog.selectKind(BeamEndsDlg::Right, BeamEnd::kSlant);
    ASSERT_EQ(2u, dialog.paramLines(BeamEndsDlg::Right).size());
    EXPECT_EQ("Ширина = 50", dialog.paramLines(BeamEndsDlg::Right)[0]);
    EXPECT_EQ("50", dialog.valueText(BeamEndsDlg::Right));
    dialog.setValueText(BeamEndsDlg::Right, "75");
    EXPECT_EQ("Ширина = 75", dialog.paramLines(BeamEndsDlg::Right)[0]);
    EXPECT_EQ(0, dialog.paramSelection(BeamEndsDlg::Right));
    dialog.selectParam(BeamEndsDlg::Right, 1);
    EXPECT_EQ("30", dialog.valueText(BeamEndsDlg::Right));
    dialog.apply();
    EXPECT_EQ(75.0, logs().back()->getFinishEnd()->paramValue("Ширина"));
}

// The first of three logs is 30 long and the slant needs 50, so apply skips it, returns 1 and
// changes the other two. One message gives that count.
TEST_F(BeamEndsDlgTest, AShortBeamKeepsItsEndTheOthersChangeInOneUndoStepAndTheUserIsTold) {
    dialog.beams.front()->setLength(30.0);  // shorter than the slant's 50
    dialog.initDialog();
    dialog.selectKind(BeamEndsDlg::Left, BeamEnd::kSlant);
    EXPECT_EQ(1, dialog.apply());
    const auto changed = logs();
    EXPECT_EQ(nullptr, changed.front()->getStartEnd());
    EXPECT_EQ(BeamEnd::kSlant, changed.back()->getStartEnd()->getKind());
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Количество бревен с прежними торцами: 1 (новый торец им не подходит).", ui->messages()[0].text);
    // A single undo must clear both changed logs, which shows that apply puts them into one step.
    project().undo();
    for (const logic_model::CommonBeam* beam : logs())
        EXPECT_EQ(nullptr, beam->getStartEnd());
}

// The dialog opens on the first beam in its list; the other two have no ends here. The kind's list
// position equals its BeamEnd value, and "Сверху" is entry 1 of the slant's cut types.
TEST_F(BeamEndsDlgTest, OpensOnTheFirstBeamsEnds) {
    auto slant = std::make_unique<logic_model::SlantBeamEnd>();
    slant->setCutType(BeamEnd::kFromAbove);
    dialog.beams.front()->setFinishEnd(std::move(slant));
    dialog.initDialog();
    EXPECT_EQ(BeamEnd::kSlant, dialog.kindSelection(BeamEndsDlg::Right));
    EXPECT_EQ(1, dialog.cutTypeSelection(BeamEndsDlg::Right));
}

// No wall or editor is needed, as these dialogs read and write project parameters. The new project
// in TearDown keeps the sizes written here from reaching later tests.
class ProjectFieldsDlgTest : public ::testing::Test {
protected:
    void SetUp() override { project().newProject(); }
    void TearDown() override { project().newProject(); }
    platform::HeadlessUiScope ui;
};

TEST_F(ProjectFieldsDlgTest, FlatCutReadsTheWholeFieldAndRefusesWhatIsNoSize) {
    gui::FlatCutParamsDlg dialog;
    dialog.initDialog();
    EXPECT_EQ((std::array<std::string, 3>{"100", "25", "25"}), dialog.texts);
    struct Case {
        const char* typed;
        int refusedField;
    };
    // Each case spoils only the width, so field 0 is refused and the project keeps its 100. Five
    // digits must be refused as a whole rather than cut down to the four that would fit.
    for (const Case& c : {Case{"12345", 0}, Case{"abc", 0}, Case{"", 0}, Case{"-1", 0}}) {
        dialog.texts[0] = c.typed;
        EXPECT_EQ(c.refusedField, dialog.confirm()) << c.typed;
        EXPECT_EQ(100.0, project().getParams().beamEnds.flatCutWidth) << c.typed;
    }
    // The messages stand in the order of the cases: 0 is "12345", 1 is "abc" and 3 is "-1". Text
    // that is no number gets the wording with "целое", a number out of range the one without.
    EXPECT_EQ("Введите число от 1 до 9999.", ui->messages()[0].text);
    EXPECT_EQ("Введите целое число от 1 до 9999.", ui->messages()[1].text);
    EXPECT_EQ("Введите число от 1 до 9999.", ui->messages()[3].text);
    // A cut of no depth is none; a corner of no radius is sharp.
    dialog.texts = {"9999", "0", "0"};
    EXPECT_EQ(1, dialog.confirm());
    // Both ends of the range are accepted: 9999 for the width and 1 for the depth.
    dialog.texts = {"9999", "1", "0"};
    EXPECT_EQ(-1, dialog.confirm());
    EXPECT_EQ(9999.0, project().getParams().beamEnds.flatCutWidth);
    EXPECT_EQ(1.0, project().getParams().beamEnds.flatCutDepth);
    EXPECT_EQ(0.0, project().getParams().beamEnds.flatCutRadius);
}

TEST_F(ProjectFieldsDlgTest, SlotEndShowsTheGrooveAndWritesOnlyOnOk) {
    gui::SlotEndParamsDlg dialog;
    dialog.initDialog();
    EXPECT_EQ((std::array<std::string, 2>{"30", "50"}), dialog.texts);
    // The first field is good and the second is not. The width must still be 30 afterwards, so all
    // fields have to be checked before the first one is written.
    dialog.texts = {"40", "12345"};
    EXPECT_EQ(1, dialog.confirm());
    EXPECT_EQ(30.0, project().getParams().beamEnds.straightSlotWidth);  // nothing written
    dialog.texts = {"40", "60"};
    EXPECT_EQ(-1, dialog.confirm());
    EXPECT_EQ(40.0, project().getParams().beamEnds.straightSlotWidth);
    EXPECT_EQ(60.0, project().getParams().beamEnds.straightSlotDepth);
}

}  // namespace
