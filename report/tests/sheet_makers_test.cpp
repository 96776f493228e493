/*
 * Builds the report sheets of a small box house and checks, mostly by title, which drawings, part
 * lists and pictures come out. A test changes the model or the report parameters, calls rebuild(),
 * and then queries the stored reports through has(), countStarting() or reportTitled(). Those
 * queries read what the last build left, so a change has to be followed by a rebuild before it is
 * checked. Several tests rebuild twice to show that sheets are replaced or dropped rather than
 * piled up. The picture tests swap a recording FakePass into a program-wide slot and empty that
 * slot again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "model/testing/generated_plan_elements.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/slab.h"
#include "model/io/model_stream.h"
#include "report/pages/report_params.h"
#include "report/pages/report_titles.h"
#include "report/tests/box_house_fixture.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/snap3d_pass.h"

namespace {

using namespace logic_model::report;

class SheetMakers : public report_test::BoxHouse {
protected:
    using Point = math::geometry2D::Point;
    // Adds a floor beam profile and makes it the active one of its kind. setActiveProfile takes an
    // index, so the result of addProfile goes through indexOf first. The slab tests call this
    // before they add any beam.
    void addJoistProfile()
    {
        logic_model::ProfileLibrary& library = *house().getProfileLibrary();
        logic_model::Profile joist;
        joist.setKind(logic_model::Profile::kFloorBeams);
        library.setActiveProfile(library.indexOf(library.addProfile(joist)), logic_model::Profile::kFloorBeams);
    }
    static void rebuild() { marked([] { part().buildAllReports(); }); }
    // Compares whole titles, so asking for "Спецификация: ряд 1-5" is not satisfied by a list
    // titled "Спецификация: ряд 1-50".
    static bool has(const std::string& title)
    {
        const auto all = titles();
        return std::find(all.begin(), all.end(), title) != all.end();
    }
    static int countStarting(const std::string& prefix)
    {
        int count = 0;
        // rfind with position 0 can match only at the start, which makes it a prefix test. Equal
        // titles count separately; the test with two roofs of one name relies on that.
        for (const auto& title : titles())
            if (title.rfind(prefix, 0) == 0)
                ++count;
        return count;
    }
};

TEST_F(SheetMakers, ABoxHouseGetsItsDrawingsPartListsAndMarkLists)
{
    rebuild();
    // These two sheets are made once per axis, so their number has to follow the axis count of the
    // house.
    for (const char* title : {"План порядовки: ось ", "Спецификация: ось "})
        EXPECT_EQ(countStarting(title), static_cast<int>(house().getAxes().size())) << title;
    for (const char* title : {"Маркировки стен", "Спецификация: ряд 1-100", "Сводная спецификация", "Венцовые пазы"})
        EXPECT_TRUE(has(title)) << title;
    // No foundation, slabs, columns, roofs, flat cuts or beam ends: none of
    // their sheets, not even an empty list.
    for (const char* title : {"План фундамента", "План закладной доски", "Спецификация столбов ",
                              "Спецификация: Лыски в бревне", "План кровли: Общий", "Спецификация: Типы торцов"})
        EXPECT_FALSE(has(title)) << title;
    // A build leaves the last report in the list as the current one.
    const std::size_t count = part().getReports()->size();
    EXPECT_EQ(part().getCurrentReport(), reportAt(count - 1));

    // Building again with nothing changed must replace the sheets; if it appended them, the count
    // would grow.
    rebuild();
    EXPECT_EQ(part().getReports()->size(), count);
}

TEST_F(SheetMakers, TemplatesWithoutCodesListNothingAndTheRebuildGoesOn)
{
    auto& reports = params().reports;
    // The list holds pointers so that the assignment below changes the parameters themselves and
    // not copies of the strings.
    for (std::string* mask : {&reports.specMaskByAxes, &reports.specMaskGeneral, &reports.specMaskBySlabs,
                              &reports.specMaskByRoofs, &reports.specMaskByColumns, &reports.specMaskByRows})
        *mask = "no codes";
    // Not a list of whole row numbers such as "5,60". Together with the negative column count
    // below, it checks that unusable settings do not stop the build.
    reports.specRows = "abc;;7.5x";
    params().basic.markSpecColumns = -4;
    rebuild();
    // Lists with nothing in them are not made; the drawings and the mark
    // list still are.
    for (const auto& stored : *part().getReports()) {
        // Drawings are not tables, so the cast gives null for them and they are passed over.
        const auto* table = dynamic_cast<const ReportTable*>(stored.get());
        if (table) {
            EXPECT_FALSE(table->getTable().listsNothing()) << table->getTitle();
        }
    }
    EXPECT_FALSE(has("Сводная спецификация"));
    EXPECT_EQ(countStarting("План порядовки: ось "), static_cast<int>(house().getAxes().size()));
}

TEST_F(SheetMakers, ADeletedSlabsReportsGo)
{
    addJoistProfile();
    const int slab = mediator().slab->addSlab({2000, "Перекрытие №1"});
    mediator().slab->addSlabBeam({slab, Point(500, 0), Point(500, 5000), 2000});
    rebuild();
    EXPECT_TRUE(has("Перекрытие №1"));
    EXPECT_TRUE(has("Спецификация: Перекрытие №1"));
    // 0 is the slab added above, the only one in this house. Both its plan and its part list have
    // to disappear at the next rebuild.
    mediator().slab->deleteSlab(0);
    rebuild();
    EXPECT_FALSE(has("Перекрытие №1"));
    EXPECT_FALSE(has("Спецификация: Перекрытие №1"));
}

// Returns the first stored report with this title, or null when there is none or the match is not
// a Report. The pointer is borrowed from the report list, so look the report up again after a
// rebuild or a reload.
Report* reportTitled(const std::string& title)
{
    for (const auto& stored : *View2D::reportMediator()->getReports())
        if (stored->getTitle() == title)
            return dynamic_cast<Report*>(stored.get());
    return nullptr;
}

// A project an earlier version saved holds its reports under the old
// spellings; opened and rebuilt, each report takes its new title and keeps
// the page the designer set up for it.
TEST_F(SheetMakers, AProjectSavedWithOldTitlesRebuildsItsReportsUnderTheNewOnes)
{
    addJoistProfile();
    const int slab = mediator().slab->addSlab({2000, "Перекрытие №1"});
    mediator().slab->addSlabBeam({slab, Point(500, 0), Point(500, 5000), 2000});
    rebuild();
    // Taken before the renaming: had the rebuild kept the old report and added a new one beside
    // it, the count would come out one higher.
    const std::size_t count = part().getReports()->size();
    Report* partsList = reportTitled("Спецификация: Перекрытие №1");
    ASSERT_NE(partsList, nullptr);
    const std::string oldTitle = "Спецификация:Перекрытие №1";
    // Puts the old spelling, without the space after the colon, on a freshly built report so that
    // the archive holds it as an old project would.
    partsList->setTitle(oldTitle);
    SheetParams landscape = partsList->getSheetParams();
    landscape.setOrientation(SheetParams::Landscape);
    ReportFrameParams frame = partsList->getFrameParams();
    // The frame repeats the title as its drawing name, which must follow the new spelling, while
    // the developer's name and the landscape page must survive unchanged.
    frame.drawingName = oldTitle;
    frame.developedBy = "Иванов";
    partsList->setSheetSettings(landscape, frame, 0.0);

    std::ostringstream archive;
    ASSERT_TRUE(writeModel(archive, ArchiveType::Binary, ModelType::Project));
    // Empties the project before reading, so that what is found afterwards comes from the archive.
    project().newProject();
    ASSERT_TRUE(readModelText(archive.str(), ArchiveType::Binary, ModelType::Project));
    // Loading leaves the old title as it was saved; the new one appears with the rebuild.
    ASSERT_NE(reportTitled(oldTitle), nullptr);
    rebuild();

    EXPECT_EQ(part().getReports()->size(), count);
    EXPECT_EQ(reportTitled(oldTitle), nullptr);
    const Report* rebuilt = reportTitled("Спецификация: Перекрытие №1");
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->getSheetParams().getOrientation(), SheetParams::Landscape);
    EXPECT_EQ(rebuilt->getFrameParams().drawingName, "Спецификация: Перекрытие №1");
    EXPECT_EQ(rebuilt->getFrameParams().developedBy, "Иванов");
}

TEST(ReportTitles, OldSpellingsReadAsTheTitlesWrittenNow)
{
    // Each pair is a stored title and the title expected for it. "Спецификация:Кровля" gains a
    // space after the colon, "Спецификация: Кровля" gets no second one, and the bare
    // "Спецификация:" stays as it is because nothing follows the colon.
    const std::pair<std::string, std::string> cases[] = {
        {"Спецификация:Перекрытие №1", "Спецификация: Перекрытие №1"},
        {"Спецификация:Кровля", "Спецификация: Кровля"},
        {"Спецификация: Кровля", "Спецификация: Кровля"},
        {"Спецификация: Типы торцов", "Спецификация: Типы торцов"},
        {"Спецификация:", "Спецификация:"},
        {"Бревна не вошедние в оптимизацию", "Бревна, не вошедшие в оптимизацию"},
        {"План порядовки: ось 1", "План порядовки: ось 1"},
    };
    for (const auto& [old, now] : cases)
        EXPECT_EQ(currentReportTitle(old), now) << old;
}

// A second ceiling at a level is a slab of its own: the joists drawn after
// adding it go into it, and a slab still without joists prints no sheets.
TEST_F(SheetMakers, ASecondSlabAtALevelTakesItsJoistsAndAnEmptySlabPrintsNothing)
{
    addJoistProfile();
    const int first = mediator().slab->addSlab({2550, "Перекрытие №1"});
    mediator().slab->addSlabBeam({first, Point(500, 0), Point(500, 5000), 2550});
    const int second = mediator().slab->addSlab({2550, "Перекрытие №2"});
    // The two slabs share level 2550, so the returned number is what tells them apart, and the
    // beams below are addressed by it.
    ASSERT_NE(second, first);
    rebuild();
    EXPECT_TRUE(has("Перекрытие №1"));
    EXPECT_TRUE(has("Спецификация: Перекрытие №1"));
    EXPECT_FALSE(has("Перекрытие №2"));
    EXPECT_FALSE(has("Спецификация: Перекрытие №2"));

    mediator().slab->addSlabBeam({second, Point(3500, 0), Point(3500, 5000), 2550});
    // Saved and opened again, the project keeps both slabs of the level.
    std::ostringstream archive;
    ASSERT_TRUE(writeModel(archive, ArchiveType::Binary, ModelType::Project));
    project().newProject();
    ASSERT_TRUE(readModelText(archive.str(), ArchiveType::Binary, ModelType::Project));
    // Stops the test here if a slab was lost, before the loop fetches both. One beam in each shows
    // that beams are kept per slab and not pooled by level.
    ASSERT_EQ(house().getSlabsCount(), 2);
    for (const int slab : {first, second}) {
        EXPECT_EQ(house().getSlab(slab)->getLevel(), 2550);
        EXPECT_EQ(house().getSlab(slab)->getCoverBeamsCount(), 1);
    }
    rebuild();
    EXPECT_TRUE(has("Перекрытие №2"));
    EXPECT_TRUE(has("Спецификация: Перекрытие №2"));
}

TEST_F(SheetMakers, RowPartListsStopWhereNoWallReaches)
{
    // Each number is the last row of a list, and the next list starts one row later: "5,60" gives
    // 1-5 and 6-60.
    params().reports.specRows = "5,60";
    rebuild();
    EXPECT_TRUE(has("Спецификация: ряд 1-5"));
    EXPECT_TRUE(has("Спецификация: ряд 6-60"));
    // The walls reach past row 5, since 6-60 was made, but not to row 31, so 31-60 is left out.
    // The 1-5 list of the previous build must be gone too.
    params().reports.specRows = "30,60";
    rebuild();
    EXPECT_TRUE(has("Спецификация: ряд 1-30"));
    EXPECT_FALSE(has("Спецификация: ряд 31-60"));
    EXPECT_FALSE(has("Спецификация: ряд 1-5"));
}

TEST_F(SheetMakers, RoofSheetsFollowTheRoofCountAndFlag)
{
    model_testing::addRoofs(house(), {1, 3, 6000, 4000, 1000});
    rebuild();
    EXPECT_EQ(countStarting("План кровли: "), 1);
    EXPECT_FALSE(has("План кровли: Общий"));
    EXPECT_EQ(countStarting("Схема стропил: "), 1);
    EXPECT_TRUE(has("Маркировки крыши"));

    model_testing::addRoofs(house(), {1, 3, 6000, 4000, 1000});
    // Switches off the roof plans alone: the plan from the first build must vanish while the
    // rafter pair sheets are still made.
    params().reports.setReportFlag(logic_model::ReportKind::RoofPlans, false);
    rebuild();
    EXPECT_EQ(countStarting("План кровли: "), 0);
    EXPECT_GE(countStarting("Стропильная пара - "), 1);
}

TEST_F(SheetMakers, TwoRoofsOfOneNameKeepASheetEach)
{
    model_testing::addRoofs(house(), {2, 3, 6000, 4000, 1000});
    // Trusses of one shape share a number whatever roof they stand on: the
    // second roof keeps two, so its scheme shows whose trusses it marks.
    house().getRoof(1)->removeTruss(house().getRoof(1)->getTrusses().back());
    for (int i = 0; i < house().getRoofsCount(); ++i)
        house().getRoof(i)->setName("Кровля");
    // On the second pass reports with these equal titles already exist, so a rebuild that matched
    // them by title alone could merge the two roofs.
    for (int pass = 0; pass < 2; ++pass) {
        rebuild();
        EXPECT_EQ(countStarting("План кровли: Кровля"), 2) << "pass " << pass;
        EXPECT_EQ(countStarting("Схема стропил: Кровля"), 2) << "pass " << pass;
        // Each roof's scheme marks that roof's trusses.
        std::vector<int> roofs;
        std::vector<std::string> marks;
        for (const auto& stored : *part().getReports()) {
            const auto* report = dynamic_cast<const Report*>(stored.get());
            const auto* roof = report ? dynamic_cast<const ReportRoofParam*>(report->getParam()) : nullptr;
            if (!roof || roof->getTitle() != "Схема стропил: Кровля")
                continue;
            roofs.push_back(roof->getRoofIndex());
            std::string texts;
            for (const auto& primitive : dynamic_cast<const ReportSnap&>(*report).getDrawSnap().getPrimitives())
                if (primitive->getTypeId() == View2D::kLabel2D)
                    texts += static_cast<const View2D::Label2D&>(*primitive).getText() + " ";
            // All label texts of one scheme joined together; the second roof has one truss fewer,
            // so its string must differ from the first roof's.
            marks.push_back(texts);
        }
        EXPECT_EQ(roofs, (std::vector<int>{0, 1})) << "pass " << pass;
        // Guards the indexing of both entries just below.
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_NE(marks[0], marks[1]) << "pass " << pass;
    }
}

// Stands in for the pass that renders 3D pictures: begin() answers as the constructor was told,
// take() copies the name and view parameters of each picture in order, and end() counts its calls.
class FakePass : public View3D::Snap3DPass {
public:
    explicit FakePass(bool starts) : starts(starts) {}
    bool begin() override { return starts; }
    void take(View3D::Snap3D& snap) override
    {
        taken.push_back(snap.getParams().name);
        views.push_back(snap.getParams());
    }
    void end() override { ++ended; }
    bool starts;
    std::vector<std::string> taken;
    std::vector<View3D::Snap3DParams> views;
    int ended = 0;
};

TEST_F(SheetMakers, StandardPicturesLookAtTheHouseWhereTheSceneDrawsIt)
{
    auto pass = std::make_shared<FakePass>(true);
    View3D::installSnap3DPass(pass);
    rebuild();
    View3D::installSnap3DPass(nullptr);
    ASSERT_EQ(pass->views.size(), 4u);
    // The report scene draws the house moved by its placement.
    const Point3 centre = house().getTransformedExtent().center();
    // Directions from the house to the eye, in the order the pictures are taken: front, left,
    // right, back.
    const Point3 sides[4] = {Point3(-1, 0, 0), Point3(0, 0, -1), Point3(0, 0, 1), Point3(1, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        const View3D::Snap3DParams& view = pass->views[static_cast<std::size_t>(i)];
        EXPECT_NEAR(view.target.x(), centre.x(), 1e-6) << view.name;
        EXPECT_NEAR(view.target.z(), centre.z(), 1e-6) << view.name;
        const math::geometry3D::Vector away = view.eye - view.target;
        // The dot product measures how far the eye stands out on its side, and the cross product
        // below how far it strays sideways. For the left view, with side (0, 0, -1), an offset of
        // x = 0, z = -5000 gives 5000 and 0. Height is not checked.
        EXPECT_GT(away.x * sides[i].x() + away.z * sides[i].z(), 1000.0) << view.name;
        EXPECT_NEAR(away.x * sides[i].z() - away.z * sides[i].x(), 0.0, 1e-6) << view.name;
    }
}

TEST_F(SheetMakers, PicturesGoThroughTheInstalledPass)
{
    View3D::Snap3DParams named;
    named.name = "Мой вид";
    params().views3d.views.push_back(named);
    auto pass = std::make_shared<FakePass>(true);
    View3D::installSnap3DPass(pass);
    rebuild();
    // The four standard views come first, then the view added to the parameters.
    const std::vector<std::string> expected{"Вид спереди", "Вид слева", "Вид справа", "Вид сзади", "Мой вид"};
    EXPECT_EQ(pass->taken, expected);
    // One begin and end pair covers all five pictures.
    EXPECT_EQ(pass->ended, 1);
    const auto all = titles();
    // Pictures close the report list, in the order they were taken.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), all.end() - 5));

    // Each round has a single reason for having no pictures: first the flag is off though the pass
    // would start, then the flag is on but begin() refuses.
    for (const bool flagOn : {false, true}) {
        // Removes the pictures of the earlier build, so that a title found below could only come
        // from this round.
        part().clearReports();
        auto failing = std::make_shared<FakePass>(flagOn ? false : true);
        View3D::installSnap3DPass(failing);
        params().reports.setReportFlag(logic_model::ReportKind::Pictures3D, flagOn);
        rebuild();
        EXPECT_TRUE(failing->taken.empty());
        EXPECT_FALSE(has("Вид спереди"));
    }
    // The installed pass outlives the test body, so it is taken out again to keep it away from
    // later tests.
    View3D::installSnap3DPass(nullptr);
}

}  // namespace
