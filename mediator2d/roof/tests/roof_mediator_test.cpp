/*
 * Checks the roof mediator by driving it on a small house and reading back four things: the house
 * model, the undo history, the view lists, and the dimensions and axes of a sheet. A fixture
 * builds roofs, trusses and ridge beams straight on the model, so the mediator calls under test
 * start from known geometry. Answers to input boxes are queued before the call that asks, and
 * messages and inputs pile up over a test. Where a test asks whether a call can be undone, it
 * first clears the history or notes its state, since building the model may leave steps of its
 * own.
 */
#include "mediator2d/roof/roof_mediator.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "geometry/skeleton/roof_edge.h"
#include "geometry/values/affine3d.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "model/roof/roof_beam.h"
#include "model/walls/house_axis.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_end_kinds.h"
#include "platform/surface/headless_ui.h"
#include "model/roof/tests/roof_fill_test_support.h"
#include "model/walls/wall.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/elements/beam_side_view.h"
#include "view2d/elements/roof/roof_beam_view.h"
#include "view2d/elements/roof/ridge_beam_view.h"
#include "view2d/elements/wall_side_view.h"
#include "view2d/elements/roof/truss_up_view.h"
#include "view2d/framework/view_kind.h"

namespace {

using logic_model::Profile;
using logic_model::Roof;
using logic_model::Truss;
using mediator_test::Point;
using V3 = math::geometry3D::Vector;

// Builds a profile with a rectangular section. The height is passed for two arguments of the
// section, so both follow one parameter, and the fixed name is the one the ridge table test
// expects back in its rows.
logic_model::Profile sectionProfile(int kind, double width, double height)
{
    Profile p;
    p.setKind(kind);
    p.setSection(logic_model::BeamProfile(width, height, height, 0.0, "Брус", "Бр"));
    return p;
}

// Fixture for the roof tests. Trusses and beams are given the address of a profile held here, so
// the profiles are members and outlast the helper that made the element; they also stay usable
// when a test starts a new project inside a loop.
class RoofPart : public mediator_test::MediatorFixture {
protected:
    View2D::RoofMediator& roofs() { return *mediator().roof; }
    // Adds the roof through the mediator and returns the last one in the house, which relies on
    // new roofs going to the end of the list. Tests that undo read the roof from the house again
    // instead of using this pointer further.
    Roof* addRoof(const std::string& name = "Крыша")
    {
        roofs().addRoof(name, 0.0);
        return house().getRoof(house().getRoofsCount() - 1);
    }
    // A truss on the roof's cut polyline (roof coordinates, z up).
    Truss* addTruss(Roof* roof, std::vector<Point> points)
    {
        // The profile is set before the geometry, and the plain pointer is taken before the move,
        // because the unique pointer is empty once the roof has taken ownership.
        auto truss = std::make_unique<Truss>();
        truss->setProfile(&rafters);
        truss->setGeometry(std::move(points), V3(0, 0, 0), V3(0, 0, 0));
        Truss* raw = truss.get();
        roof->appendTruss(std::move(truss));
        return raw;
    }
    // Appends a ridge beam to the end of the roof's list, so the order of these calls gives the
    // beam indices that the crossing test expects. The roof owns the beam; the caller gets a plain
    // pointer to it.
    logic_model::RidgeBeam* addRidge(Roof* roof, const Point& a, const Point& b)
    {
        auto beam = std::make_unique<logic_model::RidgeBeam>(roof);
        beam->setProfile(&ridges);
        beam->setGuidePoints(a, b);
        logic_model::RidgeBeam* raw = beam.get();
        roof->appendRidgeBeam(std::move(beam));
        return raw;
    }

    Profile rafters = sectionProfile(Profile::kRafters, 50, 150);
    Profile ridges = sectionProfile(Profile::kRidgeBeams, 100, 150);
    Profile valleys = sectionProfile(Profile::kValleyBeams, 100, 150);
    platform::HeadlessUiScope ui;
};

// Stepping stops at the ends of the list instead of wrapping round: of three roofs, the one after
// 2 is 2 and the one before 0 is 0. With no roofs at all, the step from 0 still gives 0.
TEST_F(RoofPart, IndicesStepWithinTheRoofList)
{
    EXPECT_EQ(roofs().nextRoofIndex(0), 0);
    addRoof("А");
    addRoof("Б");
    addRoof("В");
    EXPECT_EQ(roofs().getRoofCount(), 3);
    EXPECT_EQ(roofs().nextRoofIndex(0), 1);
    EXPECT_EQ(roofs().nextRoofIndex(2), 2);
    EXPECT_EQ(roofs().prevRoofIndex(2), 1);
    EXPECT_EQ(roofs().prevRoofIndex(0), 0);
    EXPECT_FALSE(roofs().isValidRoofIndex(3));
    EXPECT_FALSE(roofs().isValidRoofIndex(-1));
    // An invalid index changes nothing and asks nothing.
    const bool couldUndo = mediator().canUndo();
    roofs().renameRoof(7);
    roofs().deleteRoof(-1);
    EXPECT_TRUE(ui->inputs().empty());
    EXPECT_EQ(roofs().getRoofCount(), 3);
    EXPECT_EQ(mediator().canUndo(), couldUndo);
}

// A cancelled box leaves the name as it was; an answered one changes it in a step of its own.
TEST_F(RoofPart, RenameIsOneUndoStepAndCancelKeepsTheName)
{
    Roof* roof = addRoof("Старая");
    // The answer is queued first, because renameRoof asks and acts on the reply within the one
    // call.
    ui->cancelInput();
    roofs().renameRoof(0);
    ASSERT_EQ(ui->inputs().size(), 1u);
    EXPECT_EQ(ui->inputs()[0].caption, "Введите название");
    EXPECT_EQ(ui->inputs()[0].value, "Старая");
    EXPECT_EQ(house().getRoof(0)->getName(), "Старая");

    ui->answerInput("Новая");
    roofs().renameRoof(0);
    EXPECT_EQ(house().getRoof(0)->getName(), "Новая");
    mediator().undo();
    // The roof must still be there after one undo: only the rename is taken back, not the step
    // that added the roof. The name is read from the house again, not through the pointer taken
    // before the undo.
    ASSERT_EQ(house().getRoofsCount(), 1);
    EXPECT_EQ(house().getRoof(0)->getName(), "Старая");
    (void)roof;
}

// Each case feeds one typed text and checks the shift of the roof's lower level, the message shown
// and whether an undo step was made. The limits themselves are taken: 100000 passes and 100001 is
// refused.
TEST_F(RoofPart, ShiftTakesAWholeNumberOfMillimetresAndRefusesAnyOtherAnswer)
{
    const std::string outside = "Введите число от -100000 до 100000.";
    // A text that is no number is told the whole numbers the shift takes.
    const std::string whole = "Введите целое число от -100000 до 100000.";
    // The shift is the change expected in the level, so it is 0 for a refused text as well as for
    // a typed zero.
    struct Case {
        std::string answer;
        double shift;
        std::string message;  // empty: taken; else refused, then the box cancelled
    };
    // Texts that begin with digits, such as "3o00" or "12.7", are refused whole and not read as 3
    // or 12. Digits alone that are too large, even a 1 with 299 zeros, get the range message, so
    // their size must not be taken for a malformed number.
    const Case cases[] = {
        {"12", 12.0, ""},
        {"-250", -250.0, ""},
        {"-0", 0.0, ""},
        {"100000", 100000.0, ""},
        {"3o00", 0.0, whole},
        {"6o0", 0.0, whole},
        {"120мм", 0.0, whole},
        {"", 0.0, whole},
        {"99999999999999999999", 0.0, outside},
        {"1" + std::string(299, '0'), 0.0, outside},
        {"100001", 0.0, outside},
        {"12.7", 0.0, whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        project().newProject();
        Roof* roof = addRoof();
        // The level is measured from the roof's points, so each case starts from a flat triangle
        // at one height.
        roof->setGeometry({Point(0, 0, 0), Point(1000, 0, 0), Point(0, 1000, 0)},
                          {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 2), logic_model::RoofEdge(2, 0)});
        house().setActiveRoofIndex(0);
        // Adding the roof and choosing it may leave steps; with the history emptied, canUndo
        // afterwards speaks of the shift alone.
        project().clearHistory();
        double before = 0.0;
        double upper = 0.0;
        roofs().getRoofLevels(0, before, upper);
        // Messages pile up over the loop, so each case compares with the count before its own
        // call.
        const std::size_t messages = ui->messages().size();
        ui->answerInput(c.answer);
        // A refused text makes the box open a second time within the same call, so a second reply
        // has to be waiting. An accepted text asks once, and a cancel queued for it would be left
        // over for the next case.
        if (!c.message.empty())
            ui->cancelInput();  // the box asked again after the refusal
        roofs().shiftActiveRoofHeight();
        double after = 0.0;
        roofs().getRoofLevels(0, after, upper);
        EXPECT_NEAR(after - before, c.shift, 1e-9);
        // A shift of zero leaves no step, whether it comes from "-0" or from a box cancelled after
        // a refusal.
        EXPECT_EQ(project().canUndo(), c.shift != 0.0);
        if (c.message.empty()) {
            EXPECT_EQ(ui->messages().size(), messages);
        } else {
            ASSERT_EQ(ui->messages().size(), messages + 1);
            EXPECT_EQ(ui->messages().back().text, c.message);
            // The last input is the second box here, opened with the refused text in it.
            EXPECT_EQ(ui->inputs().back().value, c.answer);  // offered again as typed
        }
    }
    EXPECT_EQ(ui->inputs().back().caption, "Введите смещение");
    // The front input belongs to the very first case, so it shows what the box offers before
    // anything has been typed.
    EXPECT_EQ(ui->inputs().front().value, "0");
}

// Numbers go up with length: the 4000 truss gets 1 and the two of 5000 share 2, though the shorter
// one was added between them.
TEST_F(RoofPart, TrussesOfOneLengthAndShapeShareANumber)
{
    Roof* roof = addRoof();
    Truss* a = addTruss(roof, {Point(0, 0, 0), Point(5000, 0, 0)});
    Truss* b = addTruss(roof, {Point(0, 1000, 0), Point(4000, 1000, 0)});
    // The length differs from the first truss's by a millionth of a millimetre, which must count
    // as equal; an exact comparison would split the pair.
    Truss* c = addTruss(roof, {Point(0, 2000, 0), Point(5000.000001, 2000, 0)});
    roofs().numberTrusses();
    const std::list<View2D::TrussGroup> groups = roofs().getTrussGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.front().number, 1);
    // Within a group the trusses keep the order in which they were added, as the list of the
    // second group shows.
    EXPECT_EQ(groups.front().trusses, std::list<Truss*>{b});
    EXPECT_EQ(groups.back().trusses, (std::list<Truss*>{a, c}));
    EXPECT_EQ(b->getName(), "1");
    EXPECT_EQ(a->getName(), "2");
    EXPECT_EQ(c->getName(), "2");

    // Equal length, another shape: a number of its own.
    Truss* d = addTruss(roof, {Point(0, 3000, 0), Point(2500, 3000, 800), Point(5000, 3000, 0)});
    // The peaked truss has the same length as the flat one because getLength gives the span of
    // 5000; along the slopes it would be about 2 x 2624.9 = 5249.8. The pair therefore differs in
    // shape alone.
    ASSERT_NEAR(d->getLength(), a->getLength(), 1e-6);
    roofs().numberTrusses();
    EXPECT_EQ(roofs().getTrussGroups().size(), 3u);
    EXPECT_NE(d->getName(), a->getName());

    // Deleting the shortest truss renumbers the others; an empty list leaves no step.
    roofs().deleteTrusses({b});
    // deleteTrusses numbers the rest itself, with no call of numberTrusses here. The two flat
    // trusses move from 2 to 1 and the peaked one comes after them with 2.
    ASSERT_EQ(roof->getTrusses().size(), 3u);
    EXPECT_EQ(a->getName(), "1");
    EXPECT_EQ(c->getName(), "1");
    EXPECT_EQ(d->getName(), "2");
    const bool couldUndo = mediator().canUndo();
    roofs().deleteTrusses({});
    roofs().resetTrussMarks({});
    EXPECT_EQ(mediator().canUndo(), couldUndo);
}

// Of three ridge beams only the one that passes through the truss's plane near its height is
// found. Each crossing comes with the beam's index in the roof's list, so the two lists run in
// step.
TEST_F(RoofPart, RidgeCrossingsInTheTrussHeightWindow)
{
    Roof* roof = addRoof();
    // Roof x runs along world z, roof z is world height.
    Truss* truss = addTruss(roof, {Point(0, 0, 0), Point(3000, 0, 2000), Point(6000, 0, 0)});
    addRidge(roof, Point(-1000, 5000, 3000), Point(1000, 5000, 3000));  // far above
    // The guide points carry height in y and the place along the truss in z. This beam crosses the
    // middle of the truss, z 3000, at height 1800, a little under the peak at 2000.
    logic_model::RidgeBeam* under = addRidge(roof, Point(-1000, 1800, 3000), Point(1000, 1800, 3000));
    // Same height and place along the truss, but it runs from x 500 to 1500 while the truss stands
    // at x 0, so the two never meet.
    addRidge(roof, Point(500, 1800, 3000), Point(1500, 1800, 3000));  // beside the truss
    std::vector<math::geometry2D::Vector> crossings;
    std::vector<int> indices;
    roofs().findRidgeCrossings(*truss, crossings, indices);
    ASSERT_EQ(crossings.size(), 1u);
    // Index 1 and not 0: the beam far above keeps its place in the list although it gives no
    // crossing.
    EXPECT_EQ(indices, std::vector<int>{1});
    const math::geometry3D::Point s = truss->getStartPoint();
    const math::geometry3D::Point e = truss->getEndPoint();
    // The crossing's x is the distance in plan from the truss's start, here half of the span of
    // 6000; its y is the height of the beam's guide line.
    EXPECT_NEAR(crossings[0].x, std::hypot(e.x() - s.x(), e.z() - s.z()) / 2.0, 1e-6);
    EXPECT_NEAR(crossings[0].y, under->getStartPoint().y(), 1e-9);
    // The truss asks the mediator for them itself.
    truss->updateCrossings();
    EXPECT_EQ(truss->getRidgeCrossingList(), std::vector<int>{1});
}

// The kinds of the views in order, with a trailing "-" for a disabled one.
std::vector<std::string> kindsOf(const model_editor::ViewList& views)
{
    std::vector<std::string> kinds;
    for (const auto& view : views)
        kinds.push_back(std::to_string(view->getKind()) + (view->isEnabled() ? "" : "-"));
    return kinds;
}

// Fixes the order of the views, which decides what is drawn over what and is compared as a whole
// list. The two roofs differ in their numbers of points and edges, so views taken from the wrong
// roof would show in the counts.
TEST_F(RoofPart, PlanViewsOfTheCurrentRoofAndGreyPointsOfTheOthers)
{
    const std::vector<Point> triangle = {Point(0, 0, 0), Point(4000, 0, 0), Point(0, 3000, 0)};
    const std::vector<logic_model::RoofEdge> edges = {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 2),
                                                      logic_model::RoofEdge(2, 0)};
    Roof* other = addRoof("Другая");
    other->setGeometry(triangle, edges);
    Roof* roof = addRoof("Текущая");
    roof->setGeometry({Point(0, 0, 0), Point(4000, 0, 0)}, {logic_model::RoofEdge(0, 1)});
    Truss* marked = addTruss(roof, {Point(0, 0, 0), Point(3000, 0, 0)});
    marked->setLabelPlacement(math::geometry2D::Point(10, 10), math::geometry2D::Vector(1, 0));
    addTruss(roof, {Point(0, 1000, 0), Point(3000, 1000, 0)});  // mark never placed
    logic_model::RidgeBeam* ridge = addRidge(roof, Point(-1000, 1800, 3000), Point(1000, 1800, 3000));
    ridge->setLabelPlacement(math::geometry2D::Point(0, 0), math::geometry2D::Vector(0, 1));

    model_editor::ViewList views;
    roofs().makeRoofPlanViews(1, views);
    // The current roof comes first and enabled: its two points, one edge, ridge beam and two
    // trusses, then a view for each surface. Two placed marks follow, and last the other roof's
    // three points and three edges, disabled.
    std::vector<std::string> expected = {"11", "11", "12", "15", "14", "14"};
    for (unsigned i = 0; i < roof->getSurfaceCount(); ++i)
        expected.push_back("13");
    for (const char* k : {"16", "20", "11-", "11-", "11-", "12-", "12-", "12-"})
        expected.push_back(k);
    EXPECT_EQ(kindsOf(views), expected);

    // The rafter scheme: members and their placed marks only.
    views.clear();
    roofs().makeRoofBeamsPlanViews(1, views);
    EXPECT_EQ(kindsOf(views), (std::vector<std::string>{"15", "14", "14", "16", "20"}));

    // An invalid index: the other roofs' points and edges alone.
    views.clear();
    roofs().makeRoofPlanViews(5, views);
    // With no roof current, both roofs count as others: three points and three edges of the
    // triangle, two points and one edge of the other, nine in all. Trusses, ridge beams and marks
    // do not appear.
    EXPECT_EQ(views.size(), 3u + 3u + 2u + 1u);
    for (const auto& view : views)
        EXPECT_FALSE(view->isEnabled());
}

// Fixture for edits that act on the editor's selection. The tests fill the selection lists
// directly, by kind, with views made over the model's trusses and beams, in place of picking them
// on a plan.
class RoofBeamEdits : public RoofPart {
protected:
    void select(Truss* truss)
    {
        // Views are appended, so the order of these calls is the selection order that placeMarks
        // follows.
        editors.selected[model_editor::kTrussKind].push_back(boost::make_shared<View2D::TrussUpView>(truss));
    }
    // One rafter rising at the angle over a 3000 run.
    Truss* slopedTruss(double degrees, double at = 0.0)
    {
        // The rise is the run times the tangent: at 30 degrees, 3000 x 0.57735 = 1732.05. The
        // second argument shifts the truss along roof y, so that two trusses need not lie on one
        // another.
        return addTruss(roof, {Point(0, at, 0), Point(3000, at, 3000 * std::tan(degrees * math::pi / 180.0))});
    }
    Roof* roof = nullptr;
    void SetUp() override
    {
        // The base fixture is set up first, since addRoof already works through the mediator and
        // the house.
        RoofPart::SetUp();
        roof = addRoof();
    }
};

// Points are dealt out by place in the selection: the truss selected first takes (1, 2), the next
// takes (3, 4), whichever was added to the roof earlier. A kind that carries no marks leaves the
// trusses untouched even while they are selected.
TEST_F(RoofBeamEdits, MarksArePlacedInSelectionOrderForMarkableKindsOnly)
{
    Truss* first = slopedTruss(30.0, 0.0);
    Truss* second = slopedTruss(30.0, 1000.0);
    select(second);
    select(first);
    const std::vector<math::geometry2D::Point> points = {math::geometry2D::Point(1, 2), math::geometry2D::Point(3, 4)};
    roofs().placeMarks(math::geometry2D::Vector(0, 1), points, model_editor::kRoofEdgeKind);
    EXPECT_FALSE(first->isLabelPlaced());
    EXPECT_FALSE(second->isLabelPlaced());
    roofs().placeMarks(math::geometry2D::Vector(0, 1), points, model_editor::kTrussKind);
    ASSERT_TRUE(second->isLabelPlaced());
    ASSERT_TRUE(first->isLabelPlaced());
    EXPECT_EQ(second->getLabelPosition().x, 1.0);
    EXPECT_EQ(first->getLabelPosition().x, 3.0);
    EXPECT_EQ(first->getLabelDirection().y, 1.0);
}

// The width of the slant is the section's height times the tangent of the angle: 150 x tan 45 =
// 150 and 150 x tan 30 = 86.6025. The truss's own slope of 20 degrees does not enter into it.
TEST_F(RoofBeamEdits, SlantEndWidthFollowsTheAngle)
{
    struct Case {
        double angle;
        double width;
    };
    for (const Case& c : {Case{45.0, 150.0}, Case{30.0, 86.6025}}) {
        Truss* truss = slopedTruss(20.0);
        logic_model::CommonBeam* rafter = truss->getBeams().front();
        // The last argument picks the end of the beam: true is the start end, which is read back
        // below.
        roofs().applyBeamEnd({rafter}, logic_model::BeamEnd::kSlant, logic_model::BeamEnd::kFromAbove, c.angle, true);
        const auto* end = dynamic_cast<const logic_model::SlantBeamEnd*>(rafter->getStartEnd());
        ASSERT_NE(end, nullptr);
        EXPECT_NEAR(end->getWidth(), c.width, 1e-4) << c.angle;
        EXPECT_NEAR(end->getHeight(), 150.0, 1e-9);
        EXPECT_EQ(end->getCutType(), logic_model::BeamEnd::kFromAbove);
        // Any other kind leaves the end plain.
        roofs().applyBeamEnd({rafter}, 0, 0, c.angle, true);
        EXPECT_EQ(rafter->getStartEnd(), nullptr);
    }
}

// One truss gets slant ends and the other plain ones, at the start and at the far end alike, so
// neither end has a common value to edit. The user gets one message and not one for each end.
TEST_F(RoofBeamEdits, EndsDisagreeingOnBothSidesAreRefused)
{
    Truss* a = slopedTruss(30.0, 0.0);
    Truss* b = slopedTruss(30.0, 1000.0);
    roofs().applyBeamEnd({a->getBeams().front()}, logic_model::BeamEnd::kSlant, 0, 30.0, true);
    roofs().applyBeamEnd({a->getBeams().back()}, logic_model::BeamEnd::kSlant, 0, 30.0, false);
    roofs().applyBeamEnd({b->getBeams().front()}, 0, 0, 0.0, true);
    roofs().applyBeamEnd({b->getBeams().back()}, 0, 0, 0.0, false);
    select(a);
    select(b);
    roofs().editBeamEnds();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Невозможно редактирование торцов");
}

// A truss and a ridge beam together give no common set of beams. The edits then return without a
// message, unlike the case of disagreeing ends, and leave no undo step.
TEST_F(RoofBeamEdits, MixedSelectionCollectsNothingAndChangesNothing)
{
    Truss* truss = slopedTruss(30.0);
    auto* ridge = addRidge(roof, Point(-1000, 1800, 3000), Point(1000, 1800, 3000));
    select(truss);
    editors.selected[model_editor::kRidgeBeamKind].push_back(boost::make_shared<View2D::RidgeBeamView>(ridge));
    std::vector<logic_model::CommonBeam*> beams;
    roofs().collectSelectedRoofBeams(false, beams);
    EXPECT_TRUE(beams.empty());
    const double before = truss->getBeams().front()->getLength();
    const bool couldUndo = mediator().canUndo();
    roofs().changeBeamLengthAtEnd(1000.0, false);
    roofs().editBeamEnds();
    EXPECT_EQ(truss->getBeams().front()->getLength(), before);
    EXPECT_EQ(mediator().canUndo(), couldUndo);
    EXPECT_TRUE(ui->messages().empty());
}

// With the projection flag the value is measured in plan and the rafter grows by more: 1000 / cos
// 30 = 1154.70. Without it the rafter grows by the value itself.
TEST_F(RoofBeamEdits, LengthInProjectionGrowsBySlope)
{
    Truss* truss = slopedTruss(30.0);
    select(truss);
    logic_model::RoofBeam* rafter = truss->getBeams().back();
    double before = rafter->getLength();
    roofs().changeBeamLengthAtEnd(1000.0, true);
    // The rafter is taken from the truss again after each change, so the check does not depend on
    // the old beam object surviving the edit.
    rafter = truss->getBeams().back();
    EXPECT_NEAR(rafter->getLength() - before, 1154.70, 0.01);
    before = rafter->getLength();
    roofs().changeBeamLengthAtEnd(1000.0, false);
    EXPECT_NEAR(truss->getBeams().back()->getLength() - before, 1000.0, 1e-6);

    // A plumb member changes by the value itself.
    Truss* post = addTruss(roof, {Point(0, 2000, 0), Point(0, 2000, 3000)});
    // A plumb post has no extent in plan, so dividing by the cosine of its slope would give no
    // finite length; the value is used as it is.
    EXPECT_EQ(View2D::RoofMediator::lengthChangeAlong(*post->getBeams().back(), 1000.0, true), 1000.0);
}

// The walls are drawn out of order on purpose: crossings must come sorted by distance from the
// first point, while each index still refers to the house's own list of axes.
TEST_F(RoofPart, AxisCrossingsByDistanceWithHouseAxisIndices)
{
    addWallProfile();
    // A 6 x 9 m house's vertical plan axes at x 6000, 0 and 3000, drawn in that order.
    for (double x : {6000.0, 0.0, 3000.0})
        drawWall(Point(0, 0, x), Point(9000, 0, x));
    std::vector<double> distances;
    std::vector<int> axes;
    // Plan (-1000, 4000) to (7000, 4000).
    mediator().findAxisCrossings(Point(4000, 0, -1000), Point(4000, 0, 7000), distances, axes);
    ASSERT_EQ(distances.size(), 3u);
    // The line starts at plan x -1000, so the axes at 0, 3000 and 6000 lie 1000, 4000 and 7000
    // along it.
    EXPECT_NEAR(distances[0], 1000.0, 1e-6);
    EXPECT_NEAR(distances[1], 4000.0, 1e-6);
    EXPECT_NEAR(distances[2], 7000.0, 1e-6);
    // Each reference names the house axis at that plan x.
    ASSERT_EQ(axes.size(), 3u);
    // The axes are gathered in the house's own order, because that is the order the returned
    // indices count in.
    const std::vector<const logic_model::HouseAxis*> all = [&] {
        std::vector<const logic_model::HouseAxis*> list;
        for (const logic_model::HouseAxis& axis : house().getAxes())
            list.push_back(&axis);
        return list;
    }();
    const double xs[] = {0.0, 3000.0, 6000.0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_LT(axes[i], static_cast<int>(all.size()));
        EXPECT_NEAR(all[axes[i]]->getStartPoint().z(), xs[i], 1e-6);
    }
}

}  // namespace

namespace {

// A square roof of four points at the base height, edged round.
void makeSquare(View2D::RoofMediator& roofs, int index, double side)
{
    // These are model points, with x and z in plan and y as height. The last edge runs back to
    // point 0; without it the contour would stay open.
    roofs.setRoofContour(index, {Point(0, 0, 0), Point(side, 0, 0), Point(side, 0, side), Point(0, 0, side)},
                         {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 2), logic_model::RoofEdge(2, 3),
                          logic_model::RoofEdge(3, 0)});
}

// A shape's gable (model points, heights over the base) on a roof whose frame
// stands away from the house's origin in plan (the house keeps every roof
// frame at elevation 0): every point lands where its model point says,
// lifted by the base level.
TEST_F(RoofPart, ShapeContourLandsOnItsModelPointsWhereverTheRoofFrameStands)
{
    // The frame is moved off the origin in plan and the base is raised, so a contour that left out
    // either the frame or the base level would land in the wrong place.
    Roof* roof = addRoof();
    const Point origin(700, 0, -400);
    roof->setFrame(math::geometry3D::Affine::product(roof->localTransform(),
                                                     math::geometry3D::translation(origin.x(), origin.y(), origin.z())));
    ASSERT_TRUE(roof->roofToWorld(Point()) == origin);
    {
        // The guard lives for this block only and has ended before the contour is set below.
        logic_model::HouseUpdateGuard guard;
        roof->setBaseLevel(3000);
    }
    const double h = 1500;
    // A plan of 9000 by 6000 with the ridge, points 4 and 5, at x 4500 and 1500 up. The edges run
    // round through both ridge points, and the edge from 4 to 5 splits that outline into the two
    // slopes expected below.
    const std::vector<Point> gable = {Point(0, 0, 0),    Point(0, 0, 6000), Point(9000, 0, 6000),
                                      Point(9000, 0, 0), Point(4500, h, 0), Point(4500, h, 6000)};
    mediator().clearHistory();
    roofs().setRoofContour(0, gable,
                           {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 5), logic_model::RoofEdge(5, 2),
                            logic_model::RoofEdge(2, 3), logic_model::RoofEdge(3, 4), logic_model::RoofEdge(4, 0),
                            logic_model::RoofEdge(4, 5)});
    EXPECT_TRUE(mediator().canUndo());
    ASSERT_EQ(roof->getPointCount(), 6);
    EXPECT_EQ(roof->getSurfaceCount(), 2u);
    for (int i = 0; i < 6; ++i) {
        // Points keep their numbers and gain only the base level: point 4 goes from (4500, 1500,
        // 0) to (4500, 4500, 0). The frame's offset of 700 and -400 must not show.
        const Point expected = gable[static_cast<std::size_t>(i)] + V3(0, 3000, 0);
        EXPECT_TRUE(roof->getWorldPoint(i) == expected)
            << i << ": " << roof->getWorldPoint(i).x() << ", " << roof->getWorldPoint(i).y() << ", "
            << roof->getWorldPoint(i).z();
    }
    double lowest = 0, highest = 0;
    roofs().getRoofLevels(0, lowest, highest);
    EXPECT_NEAR(lowest, 3000, 1e-6);
    EXPECT_NEAR(highest, 3000 + h, 1e-6);
}

// Points, trusses and ridge beams move together by one vector, although trusses stand in frames of
// their own.
TEST_F(RoofPart, SelectionMovesByThePlanVectorAsModelVector)
{
    Roof* roof = addRoof();
    makeSquare(roofs(), 0, 4000);
    ASSERT_EQ(roof->getPointCount(), 4);
    Truss* truss = addTruss(roof, {Point(0, 1000, 0), Point(4000, 1000, 0)});
    logic_model::RidgeBeam* ridge = addRidge(roof, Point(0, 2000, 0), Point(4000, 2000, 0));
    // Members keep their points in the roof's coordinates (z up).
    auto world = [roof](const Point& p) { return roof->roofToWorld(p); };
    const Point point0 = roof->getWorldPoint(0);
    // A truss stands in its own frame; its rafters are made anew after a move.
    auto trussStartInWorld = [&] { return world(truss->localTransform().apply(Point())); };
    const Point trussStart = trussStartInWorld();
    const Point ridgeMid = world(ridge->getStartPoint() + (ridge->getEndPoint() - ridge->getStartPoint()) / 2.0);
    mediator().clearHistory();

    // An empty selection takes no step even with a vector that is not zero.
    roofs().moveSelection(0, {}, {}, {}, {}, math::geometry2D::Vector(100, 50));
    EXPECT_FALSE(mediator().canUndo());
    roofs().moveSelection(0, {0, 1, 2, 3}, {truss}, {}, {ridge}, math::geometry2D::Vector(100, 50));
    // Plan x is model z and plan y is model x, so the plan vector (100, 50) becomes (50, 0, 100),
    // with the height unchanged.
    const V3 expected(50, 0, 100);
    EXPECT_EQ(roof->getWorldPoint(0), point0 + expected);
    EXPECT_EQ(trussStartInWorld(), trussStart + expected);
    EXPECT_EQ(world(ridge->getStartPoint() + (ridge->getEndPoint() - ridge->getStartPoint()) / 2.0),
              ridgeMid + expected);
    ASSERT_TRUE(mediator().canUndo());
    mediator().undo();
    // One undo empties the history: the four points, the truss and the ridge beam were moved in a
    // single step.
    EXPECT_FALSE(mediator().canUndo());
}

// Lengths are rounded to whole millimetres before they are compared. 2999.6 and 3000.4 both give
// 3000 and share a row with count 2; 3000.4 and 3000.6 give 3000 and 3001 and take two rows,
// though they lie closer together.
TEST_F(RoofPart, RidgeTableCountsBeamsOfOneRoundedLength)
{
    struct Case {
        double a, b;
        std::size_t rows;
    };
    for (const Case& c : {Case{2999.6, 3000.4, 1u}, Case{3000.4, 3000.6, 2u}}) {
        project().newProject();
        Roof* roof = addRoof();
        addRidge(roof, Point(0, 0, 0), Point(c.a, 0, 0));
        addRidge(roof, Point(0, 1000, 0), Point(c.b, 1000, 0));
        std::list<View2D::RoofBeamTableRow> rows;
        roofs().fillRidgeBeamsTable(0, rows);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.front().count, c.rows == 1 ? 2 : 1);
        EXPECT_EQ(rows.front().profileName, "Брус");
        // An index with no roof leaves the rows of the earlier call in place; the list is not
        // emptied.
        roofs().fillRidgeBeamsTable(5, rows);
        EXPECT_EQ(rows.size(), c.rows);
    }
}

// Removing a point moves the later ones down, so going from the highest number keeps the numbers
// still to be deleted valid. Old points 2 and 3 remain, and old point 3 is now number 1.
TEST_F(RoofPart, PointsAreDeletedFromTheHighestNumber)
{
    Roof* roof = addRoof();
    makeSquare(roofs(), 0, 4000);
    const Point last = roof->getWorldPoint(3);
    roofs().deleteRoofPoints(0, {0, 1});
    ASSERT_EQ(roof->getPointCount(), 2);
    EXPECT_EQ(roof->getWorldPoint(1), last);
}

}  // namespace

namespace {

using View2D::Service::ThreePointsDimension;

// Picks out the three-point dimensions and keeps their order in the set, which the sheet tests
// count on when they take the last one as the overall dimension. The pointers belong to the set
// and are good only until it is cleared or filled again.
std::vector<const ThreePointsDimension*> threePointDimensions(const model_editor::EditorViewSet& set)
{
    std::vector<const ThreePointsDimension*> found;
    for (const auto& d : set.dimensions)
        if (auto* three = dynamic_cast<const ThreePointsDimension*>(d.get()))
            found.push_back(three);
    return found;
}

// Two calls give the slope arrows, one for each surface: addSurfaceOutlines brings the axes with
// them, while makeRoofOutlineViews gives a view for each edge and no axes. The walls are there so
// that the house has axes to show.
TEST_F(RoofPart, SurfaceOutlinesAddSlopesAndAxesOutlineViewsEdgesAndSlopes)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 6000));
    drawWall(Point(6000, 0, 0), Point(6000, 0, 6000));
    Roof* roof = addRoof();
    roof_fill_test::makeGable(*roof, 6000, 3000, 30, 3000);
    ASSERT_GT(roof->getSurfaceCount(), 0u);

    model_editor::EditorViewSet set;
    roofs().addSurfaceOutlines(0, set);
    std::size_t slopes = 0;
    for (const auto& d : set.dimensions)
        slopes += d->getKind() == View2D::Service::kSlopeDirectionDimension ? 1 : 0;
    EXPECT_EQ(slopes, roof->getSurfaceCount());
    // Axes may arrive in either of the set's two lists, so the check fails only when both are
    // empty.
    EXPECT_FALSE(set.axes.empty() && set.dimensionAxes.empty());

    model_editor::ViewList views;
    set.clear();
    roofs().makeRoofOutlineViews(0, views, set);
    EXPECT_EQ(views.size(), static_cast<std::size_t>(roof->getEdgeCount()));
    EXPECT_EQ(set.dimensions.size(), roof->getSurfaceCount());
    EXPECT_TRUE(set.axes.empty() && set.dimensionAxes.empty());

    set.clear();
    // The house has one roof, so index 3 adds nothing to the set just cleared.
    roofs().addSurfaceOutlines(3, set);
    EXPECT_TRUE(set.dimensions.empty());
}

// With no walls the house has no axes, and the sheet comes down to the truss itself. The
// dimensions have a fixed order: one for each rafter, then the height, then the overall one, four
// in all for two rafters.
TEST_F(RoofPart, TrussSheetWithoutAxesShowsRaftersHeightRidgeAndOverall)
{
    Roof* roof = addRoof();
    Truss* truss = addTruss(roof, {Point(0, 0, 0), Point(3000, 0, 1700), Point(6000, 0, 0)});
    addRidge(roof, Point(3000, -1000, 1700), Point(3000, 1000, 1700));
    roofs().numberTrusses();
    const std::size_t rafters = truss->getBeams().size();
    ASSERT_EQ(rafters, 2u);

    model_editor::ViewList views;
    model_editor::EditorViewSet set;
    // A label left from earlier use of the set: building the sheet has to empty the set and not
    // add to it.
    set.textLabels.push_back(boost::make_shared<View2D::Service::TextLabel>(false));
    roofs().makeTrussSheetViews(*truss, views, set);
    EXPECT_TRUE(set.textLabels.empty());
    EXPECT_TRUE(set.dimensionAxes.empty());
    std::size_t rafterViews = 0, sections = 0;
    for (const auto& view : views) {
        rafterViews += dynamic_cast<const View2D::RoofBeamView*>(view.get()) ? 1 : 0;
        sections += dynamic_cast<const View2D::BeamSideView*>(view.get()) ? 1 : 0;
    }
    EXPECT_EQ(rafterViews, rafters);
    EXPECT_EQ(sections, truss->getRidgeCrossings().size());

    const auto dims = threePointDimensions(set);
    ASSERT_EQ(dims.size(), rafters + 2);
    for (std::size_t i = 0; i < rafters; ++i) {
        EXPECT_EQ(dims[i]->getValueMode(), View2D::Service::kAlignedValue);
        EXPECT_EQ(dims[i]->getMode(), 1);
    }
    const math::Extent extent = truss->getExtent();
    // The height dimension stands 300 to the left of the truss, whose left end is at 0.
    EXPECT_EQ(dims[rafters]->getFirstPoint().x, -300.0);
    EXPECT_EQ(dims[rafters]->getMode(), 1);
    const auto* overall = dims.back();
    EXPECT_EQ(overall->getMode(), 2);
    // The lower of the two is taken so that the check holds whichever way up the extent is given;
    // the overall dimension stands 500 below it.
    EXPECT_EQ(overall->getFirstPoint(), math::geometry2D::Point(extent.left, std::min(extent.bottom, extent.top) - 500));
    EXPECT_EQ(overall->getSecondPoint().x, extent.right);

    // A truss without rafters draws nothing.
    Truss empty;
    // Only the views are cleared by hand. The dimensions of the previous sheet are left in the
    // set, so the empty truss must clear them itself.
    views.clear();
    roofs().makeTrussSheetViews(empty, views, set);
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(set.dimensions.empty());
}

// The truss runs from plan x -1000 to 7000 over axes at 0, 3000 and 6000, so the sheet gains an
// axis and a wall section for each.
TEST_F(RoofPart, TrussSheetCrossingAxesShowsBubblesChainAndWalls)
{
    addWallProfile();
    for (double x : {0.0, 3000.0, 6000.0})
        drawWall(Point(0, 0, x), Point(9000, 0, x));
    Roof* roof = addRoof();
    // Over the house, plan y 4000, from plan x -1000 to 7000, in roof
    // coordinates (model x along roof y).
    Truss* truss = addTruss(roof, {Point(-1000, 4000, 3000), Point(3000, 4000, 5000), Point(7000, 4000, 3000)});
    roofs().numberTrusses();
    const std::vector<double> positions = truss->getAxisCrossings();
    ASSERT_EQ(positions.size(), 3u);

    model_editor::ViewList views;
    model_editor::EditorViewSet set;
    roofs().makeTrussSheetViews(*truss, views, set);
    ASSERT_EQ(set.dimensionAxes.size(), 3u);
    const math::Extent extent = truss->getExtent();
    const double bottom = std::min(extent.bottom, extent.top);
    // The chain stands 500 under the truss, and 700 under the lowest course
    // drawn where the walls reach lower, so that its figures keep off the
    // logs; the bubbles 600 under the chain.
    std::size_t walls = 0;
    // Starting from the truss's own bottom means the walls can only lower this value.
    double lowestCourse = bottom;
    for (const auto& view : views)
        if (const auto* wall = dynamic_cast<const View2D::WallSideView*>(view.get())) {
            ++walls;
            for (const auto& outline : wall->getSectionOutlines())
                for (const auto& p : outline)
                    lowestCourse = std::min(lowestCourse, p.y);
        }
    EXPECT_EQ(walls, 3u);
    // Makes sure the walls really reach below the truss; otherwise the chain's place would follow
    // from the truss and the check below would test the other case.
    ASSERT_LT(lowestCourse, bottom - 200);
    // The axes' positions and the first points of the chain's dimensions are both compared with
    // this one y, 600 under the lowest wall point.
    const double chainY = lowestCourse - 600;
    for (const auto& axis : set.dimensionAxes) {
        EXPECT_DOUBLE_EQ(axis->getPosition().y, chainY);
        EXPECT_FALSE(axis->getName().empty());
    }
    std::size_t chain = 0;
    for (const auto* d : threePointDimensions(set))
        chain += d->getFirstPoint().y == chainY && d->getMode() == 1 ? 1 : 0;
    // Three axes cut the truss's 8000 into four links: 1000, 3000, 3000 and 1000.
    EXPECT_EQ(chain, 4u);
}

// A rafter that leans on a ridge beam, or rests on a valley beam, at its top
// shows that beam's section under its end, its top where the rafter's foot
// meets it: a ridge beam hangs from its guide line, a valley beam lies on it.
TEST_F(RoofPart, TrussSheetShowsTheRidgeOrValleyBeamItsEndRestsOn)
{
    for (const bool ridge : {true, false}) {
        SCOPED_TRACE(ridge ? "ridge beam" : "valley beam");
        project().newProject();
        Roof* roof = addRoof();
        // A rafter rising along world z from 0 to 1700 over 3000; the beam
        // runs square to it under its top, its top at 1700.
        Truss* truss = addTruss(roof, {Point(0, 0, 0), Point(3000, 0, 1700)});
        // The top of either beam has to come out at 1700. A ridge beam's guide line is its top,
        // while a valley beam's is its underside, so that line lies one section height lower: 1700
        // - 150 = 1550.
        const double guide = ridge ? 1700.0 : 1700.0 - 150.0;
        const Point from(-1000, guide, 3000), to(1000, guide, 3000);
        if (ridge) {
            addRidge(roof, from, to);
        } else {
            auto beam = std::make_unique<logic_model::EndaBeam>(roof);
            beam->setProfile(&valleys);
            beam->setGuidePoints(from, to);
            roof->appendEndaBeam(std::move(beam));
        }
        roofs().numberTrusses();
        model_editor::ViewList views;
        model_editor::EditorViewSet set;
        roofs().makeTrussSheetViews(*truss, views, set);
        std::vector<const View2D::BeamSideView*> sections;
        for (const auto& view : views)
            if (const auto* section = dynamic_cast<const View2D::BeamSideView*>(view.get()))
                sections.push_back(section);
        // The beam lies at the rafter's very end and not between its ends, and it must still be
        // drawn, once only.
        ASSERT_EQ(sections.size(), 1u);
        double left = 1e9, right = -1e9, top = -1e9;
        for (const auto& p : sections.front()->getPoints()) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::max(top, p.y);
        }
        // The section has points on both sides of the rafter's end at 3000, so the beam stands
        // under that end and not beside it.
        EXPECT_LT(left, 3000.0);
        EXPECT_GT(right, 3000.0);
        EXPECT_NEAR(top, 1700.0, 1.0);
    }
}

// Walls at fractions of a millimetre: the chain's links are the differences
// of its points rounded from the truss's left end, so they add up to the
// overall figure, and an axis less than half a millimetre from that end
// makes no link of "0".
TEST_F(RoofPart, TrussChainLinksAddUpToTheOverallFigureWithNoLinkOfZero)
{
    // From the left end at -1000 the axes lie at 0.4, 2000.4, 3000.8 and 4001.2, and the truss
    // ends at 6000. Rounded points give 0, 2000, 3001, 4001 and 6000, hence links of 2000, 1001,
    // 1000 and 1999, which add up to 6000. Rounding each link by itself would give 0, 2000, 1000,
    // 1000 and 1999, one short.
    addWallProfile();
    for (double x : {-999.6, 1000.4, 2000.8, 3001.2})
        drawWall(Point(0, 0, x), Point(9000, 0, x));
    Roof* roof = addRoof();
    Truss* truss = addTruss(roof, {Point(-1000, 4000, 3000), Point(2000, 4000, 4000), Point(5000, 4000, 3000)});
    roofs().numberTrusses();

    model_editor::ViewList views;
    model_editor::EditorViewSet set;
    roofs().makeTrussSheetViews(*truss, views, set);
    const auto dims = threePointDimensions(set);
    ASSERT_FALSE(dims.empty());
    const auto* overall = dims.back();
    ASSERT_EQ(overall->getMode(), 2);
    std::vector<std::string> links;
    int sum = 0;
    // A chain link is told from the other dimensions by its first tier and by standing at the same
    // height as the overall one.
    for (const auto* d : dims)
        if (d != overall && d->getMode() == 1 && d->getFirstPoint().y == overall->getFirstPoint().y) {
            links.push_back(d->getText());
            sum += std::stoi(d->getText());
        }
    ASSERT_EQ(links.size(), 4u);
    for (const std::string& link : links)
        EXPECT_NE(link, "0");
    EXPECT_EQ(std::to_string(sum), overall->getText());
    // The axis at 0.4 loses its link but not its bubble: all four axes are still drawn.
    EXPECT_EQ(set.dimensionAxes.size(), 4u);
}

}  // namespace

namespace {

// Walls under both ends of the truss and none between: the chain would be
// one link from end to end, the overall figure printed twice one over the
// other; the overall dimension stands alone.
TEST_F(RoofPart, TrussChainOfOneLinkIsItsOverallFigure)
{
    // The axes fall exactly on the truss's ends, 0 and 6000, so the only possible link would read
    // the same as the overall figure.
    addWallProfile();
    for (double x : {0.0, 6000.0})
        drawWall(Point(0, 0, x), Point(9000, 0, x));
    Roof* roof = addRoof();
    Truss* truss = addTruss(roof, {Point(0, 4000, 3000), Point(3000, 4000, 5000), Point(6000, 4000, 3000)});
    roofs().numberTrusses();

    model_editor::ViewList views;
    model_editor::EditorViewSet set;
    roofs().makeTrussSheetViews(*truss, views, set);
    EXPECT_EQ(set.dimensionAxes.size(), 2u);
    const auto dims = threePointDimensions(set);
    ASSERT_FALSE(dims.empty());
    const auto* overall = dims.back();
    EXPECT_EQ(overall->getMode(), 2);
    std::vector<std::string> figures;
    // Gathers every figure at the overall dimension's height whatever its tier, so a single link
    // printed there would show up as a second entry.
    for (const auto* d : dims)
        if (d->getFirstPoint().y == overall->getFirstPoint().y)
            figures.push_back(d->getText());
    EXPECT_EQ(figures, std::vector<std::string>{overall->getText()});
}

// The underlay keeps to walls that lie under the roof in plan: of the two drawn, the one at x
// 20000 is left out.
TEST_F(RoofPart, UnderlayShowsTheWallsWithinTheRoofsHeightRange)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 6000));
    drawWall(Point(20000, 0, 0), Point(20000, 0, 6000));  // outside the roof's plan
    Roof* roof = addRoof();
    roof_fill_test::makeGable(*roof, 6000, 3000, 30, 3000);
    model_editor::ViewList views;
    roofs().makeRoofUnderlayViews(0, views);
    ASSERT_FALSE(views.empty());
    std::size_t walls = 0;
    for (const auto& view : views)
        walls += view->getKind() == model_editor::kWallKind ? 1 : 0;
    EXPECT_EQ(walls, 1u);
    const std::size_t shown = views.size();
    // An index with no roof neither adds views nor clears those already in the list.
    roofs().makeRoofUnderlayViews(4, views);
    EXPECT_EQ(views.size(), shown);
}

}  // namespace

namespace {

// Rafters are counted like ridge beams: 2999.6 and 3000.4 share one row with count 2, while 3000
// and 3400 take a row each.
TEST_F(RoofPart, RafterTableCountsRaftersOfOneRoundedLength)
{
    struct Case {
        double a, b;
        std::size_t rows;
    };
    // Rafters come to whole millimetres; the rounding rule itself is the
    // ridge table's test.
    for (const Case& c : {Case{2999.6, 3000.4, 1u}, Case{3000, 3400, 2u}}) {
        project().newProject();
        Roof* roof = addRoof();
        addTruss(roof, {Point(0, 0, 0), Point(c.a, 0, 0)});
        addTruss(roof, {Point(0, 1000, 0), Point(c.b, 1000, 0)});
        std::list<View2D::RoofBeamTableRow> rows;
        roofs().fillTrussesTable(0, rows);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.front().count, c.rows == 1 ? 2 : 1);
    }
}

}  // namespace

namespace {

// Calls with a bad index, a missing point or an empty list must leave the model and the history as
// they were. There is one roof, number 0, with four points and four edges, so an index such as 3,
// -1 or 5 names no roof.
TEST_F(RoofPart, InvalidIndicesAndEmptyListsTakeNoStep)
{
    Roof* roof = addRoof();
    makeSquare(roofs(), 0, 4000);
    // Making the square takes a step; without this, the check after the loop would see that step.
    mediator().clearHistory();
    const std::vector<std::function<void()>> refused{
        [&] { EXPECT_FALSE(roofs().addRoofContour(3, {Point(0, 0, 0), Point(1000, 0, 0), Point(0, 0, 1000)})); },
        [&] { roofs().setRoofPoint(0, 9, Point(1, 2, 3)); },
        [&] { roofs().deleteRoofPoints(0, {}); },
        [&] { roofs().deleteRoofEdges(-1, {0}); },
        [&] { roofs().deleteEndaBeams(0, {}); },
        [&] { roofs().deleteRidgeBeams(0, {}); },
        [&] { roofs().fillTrussesAlong(2, View2D::TrussFillRequest{}); },
        [&] { roofs().removeAllBeams(5); },
        [&] { roofs().rotateSelection(0, {}, {}, {}, {}, math::geometry2D::Point(), 90); },
        [&] { roofs().addEndaBeams({}); },
        [&] { roofs().addOverhang(99, 500); },
    };
    for (const auto& call : refused)
        call();
    // The history is looked at once after all the calls, so a failure here says that one of them
    // took a step but not which.
    EXPECT_FALSE(mediator().canUndo());
    EXPECT_EQ(roof->getPointCount(), 4);
    // A point asked of a roof that does not exist comes back as a default point.
    EXPECT_EQ(roofs().getRoofPoint(7, 0), Point());

    // A valid deletion closes the test to show that the history does record steps here; the
    // refusals above would otherwise prove little.
    roofs().deleteRoofEdges(0, {0});
    EXPECT_EQ(roof->getEdgeCount(), 3);
    ASSERT_TRUE(mediator().canUndo());
    mediator().undo();
    // The edge count is read from the house again after the undo, not through the pointer taken at
    // the start.
    EXPECT_EQ(house().getRoof(0)->getEdgeCount(), 4);
}

}  // namespace
