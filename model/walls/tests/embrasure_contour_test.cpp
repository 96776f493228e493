/*
 * Checks how an opening's outline is made from a numbered shape and its parameters. A contour
 * takes a kind, a scale and a parameter list; the shape registered for that kind validates the
 * list and builds the points, from which width and height follow. The helpers paramsOf and
 * contourOf carry a test from plain numbers to a built contour, and yz writes down the outline to
 * expect. Other tests cover refused input, outlines set directly as points, copying, and the
 * picture path, which depends on globally installed services.
 */
#include "model/walls/embrasure_contour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/mediator_services.h"

namespace {

using logic_model::contur_param;
using logic_model::ContourPoints;
using logic_model::EmbrasureContour;
using math::geometry3D::Point;

// The values are positions in the shape registry, so the order here must match it. kFree is 6, the
// last entry, and has no parameters.
enum Kind { kRect = 0, kUpTriangle, kUpTrapecie, kUpDownTrapecie, kUpLeftTriangle, kUpRihtTriangle, kFree };

// Parameters of the kind's shape with these stored values.
std::vector<contur_param> paramsOf(int kind, std::vector<double> values)
{
    // The shape is used without a null check, so the kind must be one of 0 to 6.
    std::vector<contur_param> params = EmbrasureContour::contourType(kind)->makeParams();
    // Surplus values are dropped and parameters without a value keep what makeParams gave them.
    // Three values for a rectangle therefore still yield two parameters.
    for (std::size_t i = 0; i < values.size() && i < params.size(); ++i)
        params[i].value = values[i];
    return params;
}

// A contour of the kind built from the values; the build must succeed.
EmbrasureContour contourOf(int kind, std::vector<double> values, double scale = 0.0)
{
    EmbrasureContour c;
    // The kind comes before the parameters because setParams checks them against the current
    // shape, and the scale comes before them so that the first build already uses it.
    c.setKind(kind);
    c.setScale(scale);
    // EXPECT is needed here because the ASSERT macros return without a value and do not compile in
    // a function that returns a contour.
    EXPECT_TRUE(c.setParams(paramsOf(kind, std::move(values))));
    return c;
}

// Outline points given as (y, z).
ContourPoints yz(std::vector<std::pair<double, double>> list)
{
    ContourPoints points;
    // The outline lies in the plane x = 0, with y as the height and z as the distance across the
    // opening.
    for (const auto& [y, z] : list)
        points.emplace_back(0.0, y, z);
    return points;
}

TEST(EmbrasureContour, NewContourIsAnEmptyRectangleWithTwoParameters)
{
    const EmbrasureContour c;
    EXPECT_EQ(c.getKind(), 0);
    ASSERT_EQ(c.getParamCount(), 2);
    EXPECT_EQ(c.getParams()[0].caption, "Высота");
    EXPECT_EQ(c.getParams()[0].symbol, "h");
    EXPECT_EQ(c.getParams()[1].caption, "Ширина");
    EXPECT_EQ(c.getParams()[1].symbol, "w");
    for (const contur_param& p : c.getParams()) {
        EXPECT_EQ(p.value, 0.0);
        EXPECT_FALSE(p.inCourses);
        EXPECT_TRUE(p.note.empty());
    }
    EXPECT_TRUE(c.getPoints().empty());
    EXPECT_EQ(c.getWidth(), 0.0);
    EXPECT_EQ(c.getHeight(), 0.0);
    EXPECT_EQ(c.getScale(), 0.0);
}

TEST(EmbrasureContour, RegistryListsTheSevenShapesInKindOrder)
{
    // Rows are in kind order, and the loop index serves as the kind. The last row, for kind 6, has
    // no symbols.
    const struct {
        const char* name;
        int icon;
        const char* picture;
        std::vector<std::string> symbols;
    } expected[] = {
        {"Форма №1", 212, "embrasureForm1.png", {"h", "w"}},
        {"Форма №2", 213, "embrasureForm2.png", {"h", "w", "h1"}},
        {"Форма №3", 214, "embrasureForm3.png", {"h", "w", "h1", "w1"}},
        {"Форма №4", 218, "embrasureForm4.png", {"h", "w", "h1", "w1"}},
        {"Форма №5", 219, "embrasureForm5.png", {"h", "w", "h1"}},
        {"Форма №6", 220, "embrasureForm6.png", {"h", "w", "h1"}},
        {"Не определена", 221, "embrasureForm0.png", {}},
    };
    const auto& types = EmbrasureContour::contourTypes();
    ASSERT_EQ(types.size(), std::size(expected));
    for (std::size_t k = 0; k < types.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(types[k]->getName(), expected[k].name);
        EXPECT_EQ(types[k]->getIconId(), expected[k].icon);
        EXPECT_EQ(types[k]->getPictureName(), expected[k].picture);
        // This has to stop the test on a mismatch, since the loop below indexes the expected
        // symbols by the shape's own count.
        ASSERT_EQ(types[k]->getParamCount(), static_cast<int>(expected[k].symbols.size()));
        for (int i = 0; i < types[k]->getParamCount(); ++i)
            EXPECT_EQ(types[k]->getTemplate(i).symbol, expected[k].symbols[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(types[2]->getTemplate(3).caption, "Ширина скоса");
    EXPECT_EQ(types[1]->getTemplate(2).caption, "Высота скоса");
    // An index past the shape's two parameters gives a template with an empty caption.
    EXPECT_TRUE(types[0]->getTemplate(5).caption.empty());
    // Kinds just past either end of the registry give null, so callers with an unchecked kind have
    // to test the result.
    EXPECT_EQ(EmbrasureContour::contourType(7), nullptr);
    EXPECT_EQ(EmbrasureContour::contourType(-1), nullptr);
}

// Supplies fixed folders for the picture path. The two folders differ, so a path built from the
// data folder would fail the comparison.
class FixedFolder : public logic_model::MediatorServices {
public:
    std::string appDataFolder() const override { return "/data"; }
    std::string exeFolder() const override { return "/opt/tarvel"; }
    void newProject() override {}
    void setProjectPath(const std::string&) override {}
    void numberTrusses() override {}
};

TEST(EmbrasureContour, PictureLiesInTheProgramsImagesFolder)
{
    FixedFolder folder;
    logic_model::installMediatorServices(&folder);
    EXPECT_EQ(EmbrasureContour::contourType(0)->getPicture(), "/opt/tarvel/images/embrasureForm1.png");
    EXPECT_EQ(EmbrasureContour::contourType(6)->getPicture(), "/opt/tarvel/images/embrasureForm0.png");
    // The installed pointer refers to a local object, so it has to be cleared before the test
    // ends, or later tests would reach a destroyed one. The checks above are EXPECTs, so a failure
    // there does not skip this line.
    logic_model::installMediatorServices(nullptr);
    // With no services installed there is no program folder to put in front, and the path stays
    // relative.
    EXPECT_EQ(EmbrasureContour::contourType(3)->getPicture(), "images/embrasureForm4.png");
}

TEST(EmbrasureContour, EachShapeBuildsItsOutline)
{
    // Values are h, w, h1, w1. For kUpTrapecie with 2000, 900, 300, 200 the bevel starts at 2000 -
    // 300 = 1700 and the top edge runs from 200 to 900 - 200 = 700. For kUpTriangle the peak is at
    // 900 / 2 = 450. The comparison is point by point, so the starting corner and the direction
    // matter as well as the shape.
    const struct {
        int kind;
        std::vector<double> values;
        ContourPoints outline;
    } cases[] = {
        {kRect, {2000, 900}, yz({{0, 0}, {2000, 0}, {2000, 900}, {0, 900}})},
        {kUpTriangle, {2000, 900, 300}, yz({{0, 0}, {1700, 0}, {2000, 450}, {1700, 900}, {0, 900}})},
        {kUpTrapecie,
         {2000, 900, 300, 200},
         yz({{0, 0}, {1700, 0}, {2000, 200}, {2000, 700}, {1700, 900}, {0, 900}})},
        {kUpDownTrapecie,
         {2000, 900, 300, 200},
         yz({{300, 0}, {1700, 0}, {2000, 200}, {2000, 700}, {1700, 900}, {300, 900}, {0, 700}, {0, 200}})},
        {kUpLeftTriangle, {2000, 900, 300}, yz({{0, 0}, {1700, 0}, {2000, 900}, {0, 900}})},
        {kUpRihtTriangle, {2000, 900, 300}, yz({{0, 0}, {2000, 0}, {1700, 900}, {0, 900}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const EmbrasureContour contour = contourOf(c.kind, c.values);
        EXPECT_EQ(contour.getPoints(), c.outline);
        // Width is the extent along z and height the extent along y, and the bevels change
        // neither.
        EXPECT_DOUBLE_EQ(contour.getWidth(), 900.0);
        EXPECT_DOUBLE_EQ(contour.getHeight(), 2000.0);
        for (const Point& p : contour.getPoints())
            EXPECT_EQ(p.w(), 1.0);
    }
}

TEST(EmbrasureContour, ChecksAcceptTheLimitsAndRefuseBeyondThem)
{
    // The rows sit on and just past each limit. A top bevel may be as high as the opening, but
    // kUpDownTrapecie has two: 2 * 300 fits in 600 and 2 * 301 does not. Side bevels may meet in
    // the middle, so w1 = 450 passes for a width of 900 and 460 does not. A zero height, width or
    // h1 is refused.
    const struct {
        int kind;
        std::vector<double> values;
        bool accepted;
    } cases[] = {
        {kRect, {2000, 900}, true},
        {kRect, {0, 900}, false},
        {kRect, {2000, -1}, false},
        {kRect, {2000, 900, 5}, false},  // one parameter too many
        {kUpTriangle, {2000, 900, 2000}, true},
        {kUpTriangle, {2000, 900, 2001}, false},
        {kUpTriangle, {2000, 900, 0}, false},
        {kUpTrapecie, {2000, 900, 300, 450}, true},
        {kUpTrapecie, {2000, 900, 300, 460}, false},
        {kUpTrapecie, {2000, 900, 300, -50}, true},  // w1 itself is not checked
        {kUpTrapecie, {2000, 900, 2100, 100}, false},
        {kUpDownTrapecie, {600, 900, 300, 100}, true},
        {kUpDownTrapecie, {600, 900, 301, 100}, false},
        {kUpDownTrapecie, {600, 900, 300, 451}, false},
        {kUpLeftTriangle, {2000, 900, 2001}, false},
        {kUpLeftTriangle, {2000, 900, 2000}, true},
        {kUpRihtTriangle, {2000, 900, 2001}, false},
        {kUpRihtTriangle, {2000, 0, 200}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.values.size());
        const auto* type = EmbrasureContour::contourType(c.kind);
        std::vector<contur_param> params = paramsOf(c.kind, c.values);
        // paramsOf drops the surplus value, so a parameter is added here to make the count itself
        // wrong.
        if (c.values.size() > params.size())
            params.emplace_back();
        EXPECT_EQ(type->validate(params), c.accepted);
    }
}

TEST(EmbrasureContour, UpTriangleWithBevelAsHighAsTheOpeningHasNoSides)
{
    const EmbrasureContour c = contourOf(kUpTriangle, {2000, 900, 2000});
    // The bevel starts at 2000 - 2000 = 0, so the side points fall on the bottom corners. The
    // repeated points stay in the outline, which keeps its five entries and its indexes.
    EXPECT_EQ(c.getPoints(), yz({{0, 0}, {0, 0}, {2000, 450}, {0, 900}, {0, 900}}));
}

TEST(EmbrasureContour, CourseCountsAreMultipliedByTheScaleButCheckedAsStored)
{
    EmbrasureContour c;
    c.setScale(170);
    std::vector<contur_param> params = paramsOf(kRect, {3, 900});
    // Only the height is flagged as a course count: 3 * 170 = 510, while the width stays 900 as
    // given.
    params[0].inCourses = true;
    ASSERT_TRUE(c.setParams(params));
    EXPECT_DOUBLE_EQ(c.getHeight(), 510.0);
    EXPECT_DOUBLE_EQ(c.getWidth(), 900.0);

    // A bevel of 2 courses against a height of 1000 mm: checked as 2 <= 1000,
    // built as 340.
    std::vector<contur_param> gable = paramsOf(kUpTriangle, {1000, 900, 2});
    gable[2].inCourses = true;
    // The kind is switched before the three parameters are passed, because a rectangle refuses a
    // list of three.
    c.setKind(kUpTriangle);
    ASSERT_TRUE(c.setParams(gable));
    // The second point is the start of the bevel: 1000 - 2 * 170 = 660.
    EXPECT_EQ(c.getPoints()[1], Point(0, 660, 0));

    // A new scale rebuilds the outline from the stored parameters at once: 1000 - 2 * 200 = 600.
    EXPECT_TRUE(c.setScale(200));
    EXPECT_EQ(c.getPoints()[1], Point(0, 600, 0));
}

TEST(EmbrasureContour, RefusedParametersLeaveEverythingAsItWas)
{
    EmbrasureContour c = contourOf(kRect, {2000, 900});
    // A copy of the points, so that the comparison after the refused call is against the old
    // outline.
    const ContourPoints before = c.getPoints();
    EXPECT_FALSE(c.setParams(paramsOf(kRect, {2000, 0})));
    EXPECT_EQ(c.getPoints(), before);
    EXPECT_EQ(c.getWidth(), 900.0);
    EXPECT_EQ(c.getHeight(), 2000.0);
    ASSERT_EQ(c.getParamCount(), 2);
    EXPECT_EQ(c.getParams()[1].value, 900.0);
}

TEST(EmbrasureContour, FreeOutlineIsMeasuredAndNeverRebuilt)
{
    EmbrasureContour c = contourOf(kRect, {2000, 900});
    const ContourPoints drawn = yz({{100, 50}, {1200, 50}, {1500, 400}, {100, 650}});
    // Setting points switches the kind to kFree and drops the parameters. The size then comes from
    // the extents: 650 - 50 = 600 across and 1500 - 100 = 1400 high.
    c.setPoints(drawn);
    EXPECT_EQ(c.getKind(), kFree);
    EXPECT_EQ(c.getParamCount(), 0);
    EXPECT_DOUBLE_EQ(c.getWidth(), 600.0);
    EXPECT_DOUBLE_EQ(c.getHeight(), 1400.0);
    // Without parameters there is nothing to build from, so rebuild and setScale both report false
    // and the given points stay.
    EXPECT_FALSE(c.rebuild());
    EXPECT_FALSE(c.setScale(170));
    EXPECT_EQ(c.getPoints(), drawn);
}

TEST(EmbrasureContour, KindNamingNoShapeIsRefused)
{
    EmbrasureContour c = contourOf(kRect, {2000, 900});
    for (int kind : {-1, 7, 1000}) {
        // setKind itself reports nothing. An unusable kind shows up only when rebuild or setParams
        // is called, and the earlier outline survives both.
        c.setKind(kind);
        EXPECT_FALSE(c.rebuild());
        // These values would be valid for a rectangle, so the refusal comes from the kind alone.
        EXPECT_FALSE(c.setParams(paramsOf(kRect, {1000, 500})));
        EXPECT_DOUBLE_EQ(c.getHeight(), 2000.0);
    }
}

TEST(EmbrasureContour, CopyTakesEveryField)
{
    // The values differ from those of a new contour, so a field left out of the copy would show.
    // The scale of 170 leaves the size alone because no parameter is a course count.
    EmbrasureContour c = contourOf(kUpTrapecie, {2000, 900, 300, 200}, 170.0);
    const EmbrasureContour copy(c);
    EXPECT_EQ(copy.getKind(), kUpTrapecie);
    EXPECT_EQ(copy.getScale(), 170.0);
    EXPECT_EQ(copy.getPoints(), c.getPoints());
    EXPECT_EQ(copy.getWidth(), 900.0);
    EXPECT_EQ(copy.getHeight(), 2000.0);
    ASSERT_EQ(copy.getParamCount(), 4);
    EXPECT_EQ(copy.getParams()[3].value, 200.0);
}

}  // namespace
