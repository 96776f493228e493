/*
 * Checks the text that tells the user what a truss fill could not do. The first tests pass
 * hand-made places and faces straight to the message functions and compare whole sentences. The
 * fixture then runs a real fill through the roof mediator, with a headless UI collecting what
 * would be shown, once without walls and once with them. Both runs ask for the same six places, so
 * the outcome depends on the walls alone.
 */
#include "mediator2d/roof/truss_fill_message.h"

#include <string>
#include <vector>

#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/roof/roof.h"
#include "model/roof/tests/roof_fill_test_support.h"
#include "model/roof/tests/roof_test_support.h"
#include "platform/surface/headless_ui.h"

namespace {

using Point2 = math::geometry2D::Point;

TEST(TrussesLeftOutMessage, NamesHowManyAndWhereInWholeMillimetres)
{
    struct Case {
        std::vector<Point2> places;
        std::string text;
    };
    // Covers no places, one, two, three and more than the limit. Coordinates are rounded to the
    // nearest whole number, so 1199.6 reads 1200 and -0.4 reads 0 without a minus. Of eight places
    // six are named and the other 2 counted.
    const std::vector<Case> cases = {
        {{}, ""},
        {{Point2(3500.4, 1199.6)}, "Не поставлено стропильных конструкций без опоры: 1 (у точки 3500; 1200)."},
        {{Point2(3500, 1200), Point2(3500, 4800)},
         "Не поставлено стропильных конструкций без опоры: 2 (у точек 3500; 1200 и 3500; 4800)."},
        {{Point2(0, -0.4), Point2(-1000, 0), Point2(2000, 0)},
         "Не поставлено стропильных конструкций без опоры: 3 (у точек 0; 0, -1000; 0 и 2000; 0)."},
        {std::vector<Point2>(8, Point2(1, 2)),
         "Не поставлено стропильных конструкций без опоры: 8 (у точек 1; 2, 1; 2, 1; 2, 1; 2, 1; 2, 1; 2 и ещё 2)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(View2D::trussesLeftOutMessage(c.places), c.text);
}

TEST(BareFacesMessage, NamesEachFaceByAPointInsideItAndSaysWhy)
{
    using logic_model::BareFaceReason;
    EXPECT_EQ(View2D::bareFacesMessage({}), "");
    // One face for each reason. The leading numbers 3, 5, 6 and 7 do not reach the text; a face is
    // known to the reader only by its point.
    const std::vector<logic_model::BareFace> faces = {{3, Point2(1000.4, -0.3), BareFaceReason::kNoBearing},
                                                      {5, Point2(0, 7000), BareFaceReason::kRunsAlong},
                                                      {6, Point2(-50, 20), BareFaceReason::kNotReached},
                                                      {7, Point2(10, 20), BareFaceReason::kTooNarrow}};
    EXPECT_EQ(View2D::bareFacesMessage(faces),
              "Скат у точки 1000; 0 оставлен без стропил: стропилам на нём не на что опереться.\n"
              "Скат у точки 0; 7000 оставлен без стропил: ряд идёт вдоль ската, а карниза, от которого поставить "
              "стропила, у ската нет.\n"
              "Скат у точки -50; 20 оставлен без стропил: ни одна стропильная конструкция ряда на него не попала.\n"
              "Скат у точки 10; 20 оставлен без стропил: он уже, чем стропило высотой.");
    // With both parts present, the left-out trusses come first and a single line break joins them
    // to the faces.
    logic_model::TrussFillReport report;
    report.leftOut = {Point2(1, 2)};
    report.bareFaces = {faces.front()};
    EXPECT_EQ(View2D::trussFillMessage(report),
              "Не поставлено стропильных конструкций без опоры: 1 (у точки 1; 2).\n"
              "Скат у точки 1000; 0 оставлен без стропил: стропилам на нём не на что опереться.");
}

// Sets up a gable roof and a rafter profile but no walls; a test that wants supports adds them
// before calling fill().
class TrussFillMessage : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
        house().getProfileLibrary()->addProfile(roof_test::profileOf(logic_model::Profile::kRafters, 50, 150));
        mediator().roof->addRoof("Крыша", 2500.0);
        roof_fill_test::makeGable(*house().getRoof(0), 6000, 4500, 30, 4500);
    }

    void fill()
    {
        View2D::TrussFillRequest request;
        request.edge = 0;
        for (unsigned s = 0; s < house().getRoof(0)->getSurfaceCount(); ++s)
            request.surfaces.push_back(static_cast<int>(s));
        request.step = 1000;
        // From 500 to 5500 in steps of 1000 gives six places: 500, 1500, 2500, 3500, 4500 and
        // 5500.
        request.points = {Point2(500, 0), Point2(5500, 0)};
        mediator().roof->fillTrussesPerpendicular(0, request);
    }

    // Built before SetUp runs and anew for each test, so the messages start out empty.
    platform::HeadlessUiScope ui;
};

TEST_F(TrussFillMessage, AFillOverNoWallsPlacesNothingAndSaysSoOnce)
{
    fill();
    EXPECT_TRUE(house().getRoof(0)->getTrusses().empty());
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(ui->messages().size(), 1u);
    const std::string& text = ui->messages().front().text;
    // rfind from position 0 matches only at the very start, so this is a prefix check.
    EXPECT_EQ(text.rfind("Не поставлено стропильных конструкций без опоры: 6 (у точек ", 0), 0u) << text;
    // Both faces bare, each named with why.
    EXPECT_NE(text.find("стропилам на нём не на что опереться.\nСкат у точки "), std::string::npos) << text;
}

TEST_F(TrussFillMessage, AFillOverWallsSaysNothing)
{
    walls().addWallRect(View2D::WallRect{0, 6000, 0, 9000, 0, 14});
    fill();
    // The same six places that are reported as left out when there are no walls.
    EXPECT_EQ(house().getRoof(0)->getTrusses().size(), 6u);
    EXPECT_TRUE(ui->messages().empty());
}

}  // namespace
