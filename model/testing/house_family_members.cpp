// The named houses of the family and the houses of odd input.
#include <cmath>
#include <string>

#include "model/testing/house_family.h"
#include "model/testing/house_family_plans.h"
#include "model/walls/embrasure.h"

namespace model_testing {
namespace {

constexpr int kWindow = logic_model::Embrasure::kWindow;
constexpr int kDoor = logic_model::Embrasure::kDoor;

FamilyOpening window(std::size_t wall, double offset, double width = 1200, double level = 900, double height = 1200)
{
    return {wall, offset, level, width, height, kWindow};
}

FamilyOpening door(std::size_t wall, double offset, double width = 900, double height = 2000)
{
    return {wall, offset, 0, width, height, kDoor};
}

void add(std::vector<FamilyOpening>& to, const std::vector<FamilyOpening>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// The height of the top of course `course` (0-based) of logs of that course height.
double courseTop(int course, double rowHeight) { return (course + 1) * rowHeight; }

// An L: a 10 x 8 m block with a 6 x 5 m wing at one end, a bearing wall
// along the block's middle, under one automatic roof filled with trusses
// over the block and over the wing, with valley and ridge beams.
HouseDescription lShapedAutoRoof()
{
    WingedPlan plan{{0, 0, 10000, 8000}, 14, {{BlockSide::kNorth, 4000, 6000, 5000, 14}}};
    HouseDescription d;
    d.name = "LShapedAutoRoof";
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(0, 4000), PlanPoint(10000, 4000), 14});
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 3, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kEast), 2, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, wingOuterWall(0), 2, window(0, 0)));
    d.openings.push_back(door(blockWall(BlockSide::kNorth), 5500));
    d.openings.push_back(door(blockWall(BlockSide::kWest), 1500));
    d.slabs.push_back({courseTop(14, 170), plan.block, 8});
    FamilyRoof roof;
    roof.name = "Кровля";
    roof.outline = outlineOf(plan);
    roof.onCourse = 14;
    roof.trusses = {rowOver(plan.block, 1000, 9, true), rowOver(wingRect(plan, plan.wings[0]), 1000, 4, false)};
    roof.ridgeBeams = roof.valleyBeams = true;
    d.roofs.push_back(roof);
    d.names = {"Жилой дом 10х8 м с пристройкой 6х5 м", "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, 14}};
    return d;
}

// A T: the wing six courses lower than the block, a hip roof on each.
HouseDescription tShapedLowWing()
{
    WingedPlan plan{{0, 0, 10000, 8000}, 17, {{BlockSide::kNorth, 2500, 5000, 6000, 11}}};
    HouseDescription d;
    d.name = "TShapedLowWing";
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(5000, 0), PlanPoint(5000, 8000), 17});
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 4, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, wingOuterWall(0), 2, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, wingOuterWall(0) - 1, 2, window(0, 0)));
    d.openings.push_back(door(blockWall(BlockSide::kEast), 3500));
    d.slabs.push_back({courseTop(17, 170), plan.block, 8});
    FamilyRoof block;
    block.name = "Основная";
    block.outline = outlineOf(plan.block);
    block.onCourse = 17;
    block.trusses = {rowOver(plan.block, 1000, 7)};
    FamilyRoof wing;
    wing.name = "Пристройка";
    wing.kind = RoofKind::kHip;
    const PlanRect wingArea = wingRect(plan, plan.wings[0]);
    wing.outline = outlineOf(wingArea);
    wing.onCourse = 11;
    wing.trusses = {rowOver(wingArea, 1000, 5)};
    d.roofs = {block, wing};
    d.names = {"Дом с верандой", "Иванов-Красногорский А.В.", "Петров П.П.", "Сидоров С.С."};
    d.floorPlans = {{0, 17}};
    return d;
}

// A U: two wings at the ends of one side, under one automatic roof.
HouseDescription uShapedAutoRoof()
{
    WingedPlan plan{{0, 0, 14000, 6000},
                    14,
                    {{BlockSide::kNorth, 0, 4000, 5000, 14}, {BlockSide::kNorth, 10000, 4000, 5000, 14}}};
    HouseDescription d;
    d.name = "UShapedAutoRoof";
    d.walls = wallsOf(plan);
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 5, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, wingOuterWall(0), 1, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, wingOuterWall(1), 1, window(0, 0)));
    d.openings.push_back(door(blockWall(BlockSide::kNorth), 6500));
    FamilyRoof roof;
    roof.outline = outlineOf(plan);
    roof.trusses = {rowOver(plan.block, 1000, 13, true), rowOver(wingRect(plan, plan.wings[0]), 1000, 4, false),
                    rowOver(wingRect(plan, plan.wings[1]), 1000, 4, false)};
    roof.ridgeBeams = true;
    d.roofs.push_back(roof);
    d.names = {"Дом П-образный", "Иванов А.В.", "", ""};
    d.floorPlans = {{0, 14}};
    return d;
}

// A cross: a wing on every side of a square block, one automatic roof; the
// west wing's part of it takes a single truss at its middle.
HouseDescription crossAutoRoof()
{
    WingedPlan plan{{0, 0, 8000, 8000}, 14, {}};
    for (BlockSide side : {BlockSide::kSouth, BlockSide::kEast, BlockSide::kNorth, BlockSide::kWest})
        plan.wings.push_back({side, 2000, 4000, 4000, 14});
    HouseDescription d;
    d.name = "CrossAutoRoof";
    d.walls = wallsOf(plan);
    for (std::size_t w = 0; w < 4; ++w)
        add(d.openings, openingsAlong(d.walls, wingOuterWall(w), 1, window(0, 0)));
    d.openings.push_back(door(wingOuterWall(0) - 1, 1500));
    FamilyRoof roof;
    roof.outline = outlineOf(plan);
    roof.trusses = {rowOver(plan.block, 1000, 7, true)};
    for (const FamilyWing& wing : plan.wings)
        roof.trusses.push_back(
            rowOver(wingRect(plan, wing), 1000, wing.side == BlockSide::kWest ? 1 : 3, wingRunsAlongX(wing)));
    roof.valleyBeams = true;
    d.roofs.push_back(roof);
    // Where the block's row crosses the wings' hip ends its cuts take nothing
    // of the faces they run along; the west wing's single truss leaves the
    // wing's end face bare, and names it.
    d.facesLeftBare = 1;
    d.slabs.push_back({courseTop(14, 170), plan.block, 6});
    d.names = {"Дом крестовый", "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, 14}};
    return d;
}

// 24 x 6 m, twelve windows along one long wall, two walls across, a gable
// roof with trusses and a ridge beam.
HouseDescription longNarrowHouse()
{
    WingedPlan plan{{0, 0, 24000, 6000}, 14, {}};
    HouseDescription d;
    d.name = "LongNarrowHouse";
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(8000, 0), PlanPoint(8000, 6000), 14});
    d.walls.push_back({PlanPoint(16000, 0), PlanPoint(16000, 6000), 14});
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 12, window(0, 0, 900), 500));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kNorth), 6, window(0, 0, 900), 500));
    d.openings.push_back(door(blockWall(BlockSide::kEast), 2500));
    d.slabs.push_back({courseTop(14, 170), plan.block, 12});
    FamilyRoof roof;
    roof.kind = RoofKind::kGable;
    roof.outline = outlineOf(plan.block);
    roof.trusses = {rowOver(plan.block, 1200, 19)};
    roof.ridgeBeams = true;
    d.roofs.push_back(roof);
    d.names = {"Дом 24х6 м", "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, 14}};
    return d;
}

// A 4 x 3 m bath-house: a partition, a low door, a small window, a gable
// roof of four trusses, a ceiling.
HouseDescription bathHouse()
{
    WingedPlan plan{{0, 0, 4000, 3000}, 12, {}};
    HouseDescription d;
    d.name = "BathHouse";
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(2500, 0), PlanPoint(2500, 3000), 12});
    d.openings.push_back(door(blockWall(BlockSide::kSouth), 600, 700, 1800));
    d.openings.push_back(window(blockWall(BlockSide::kEast), 1250, 500, 1200, 400));
    d.slabs.push_back({courseTop(12, 170), plan.block, 4});
    FamilyRoof roof;
    roof.kind = RoofKind::kGable;
    roof.outline = outlineOf(plan.block);
    roof.onCourse = 12;
    roof.trusses = {rowOver(plan.block, 1000, 4)};
    d.roofs.push_back(roof);
    d.names = {"Баня 4х3 м", "Иванов А.В.", "", ""};
    d.floorPlans = {{0, 12}};
    return d;
}

// 30 x 20 m under one hip roof of twenty trusses, on a bearing wall along
// the middle and two walls across.
HouseDescription largeHipHouse()
{
    WingedPlan plan{{0, 0, 30000, 20000}, 17, {}};
    HouseDescription d;
    d.name = "LargeHipHouse";
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(0, 10000), PlanPoint(30000, 10000), 17});
    d.walls.push_back({PlanPoint(10000, 0), PlanPoint(10000, 20000), 17});
    d.walls.push_back({PlanPoint(20000, 0), PlanPoint(20000, 20000), 17});
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 9, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kNorth), 9, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kEast), 4, window(0, 0)));
    d.openings.push_back(door(blockWall(BlockSide::kWest), 3000));
    d.openings.push_back(door(blockWall(BlockSide::kWest), 15000));
    // Five rooms' floors at one level: its course plans mark the level once.
    for (const PlanRect& room : {PlanRect{0, 0, 10000, 10000}, PlanRect{10000, 0, 20000, 10000},
                                 PlanRect{20000, 0, 30000, 10000}, PlanRect{0, 10000, 10000, 20000},
                                 PlanRect{10000, 10000, 20000, 20000}})
        d.slabs.push_back({courseTop(17, 170), room, 8});
    FamilyRoof roof;
    roof.outline = outlineOf(plan.block);
    roof.onCourse = 17;
    roof.trusses = {rowOver(plan.block, 1000, 20)};
    d.roofs.push_back(roof);
    d.names = {"Гостевой дом 30х20 м", "Иванов А.В.", "Петров П.П.", "Сидоров С.С."};
    d.floorPlans = {{0, 17}};
    return d;
}

// Two storeys of thin logs: 32 courses of 160 mm logs, a floor between the
// storeys, a floor plan of each storey, a hip roof with trusses.
HouseDescription twoStoreyThinLogs()
{
    WingedPlan plan{{0, 0, 9000, 7000}, 31, {}};
    HouseDescription d;
    d.name = "TwoStoreyThinLogs";
    d.profile = {160, 130, "Бревно 160"};
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(4500, 0), PlanPoint(4500, 7000), 31});
    const double upper = courseTop(15, 130);
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 2, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 2, window(0, 0, 1200, upper + 700, 1000)));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kNorth), 2, window(0, 0, 1200, upper + 700, 1000)));
    d.openings.push_back(door(blockWall(BlockSide::kWest), 2500));
    d.slabs.push_back({upper, plan.block, 8});
    FamilyRoof roof;
    roof.outline = outlineOf(plan.block);
    roof.onCourse = 31;
    roof.trusses = {rowOver(plan.block, 1000, 8)};
    d.roofs.push_back(roof);
    d.names = {"Дом двухэтажный 9х7 м", "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, 15}, {16, 31}};
    return d;
}

// 8 x 8 m with a bearing wall along its middle; saved, opened and rebuilt,
// then a window added and the inner wall moved, and rebuilt again.
HouseDescription savedChangedHouse()
{
    WingedPlan plan{{0, 0, 8000, 8000}, 14, {}};
    HouseDescription d;
    d.name = "SavedChangedHouse";
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(0, 4000), PlanPoint(8000, 4000), 14});
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 2, window(0, 0)));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kNorth), 2, window(0, 0)));
    d.openings.push_back(door(blockWall(BlockSide::kEast), 1000));
    d.slabs.push_back({courseTop(14, 170), plan.block, 6});
    FamilyRoof roof;
    roof.outline = outlineOf(plan.block);
    roof.trusses = {rowOver(plan.block, 1000, 7, true)};
    d.roofs.push_back(roof);
    d.names = {"Дом 8х8 м", "Иванов А.В.", "", ""};
    d.floorPlans = {{0, 14}};
    // The inner wall moved 500 north, its strip and anchor board after it.
    d.change = FamilyChange{window(blockWall(BlockSide::kWest), 5500), 4, 0, 500};
    return d;
}

// The text repeated up to that many characters (UTF-8).
std::string repeatedTo(const std::string& text, std::size_t characters)
{
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0;; i = (i + 1) % text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters)
            return out;
        out += text[i];
    }
}

HouseDescription smallBox(const std::string& name, bool trusses)
{
    WingedPlan plan{{0, 0, 6000, 5000}, 12, {}};
    HouseDescription d;
    d.name = name;
    d.walls = wallsOf(plan);
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 2, window(0, 0)));
    d.openings.push_back(door(blockWall(BlockSide::kEast), 2000));
    FamilyRoof roof;
    roof.kind = RoofKind::kGable;
    roof.outline = outlineOf(plan.block);
    roof.onCourse = 12;
    if (trusses)
        roof.trusses = {rowOver(plan.block, 1000, 5)};
    d.roofs.push_back(roof);
    d.names = {"Дом 6х5 м", "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, 12}};
    return d;
}

// 9 x 8 m with its south-east corner cut at 45 degrees: a wall at a slant
// with a window in it, an inner wall across, an automatic roof over the five sides.
HouseDescription cutCornerHouse()
{
    HouseDescription d;
    d.name = "CutCornerHouse";
    const int last = 14;
    d.walls = {{PlanPoint(0, 0), PlanPoint(6000, 0), last},       {PlanPoint(6000, 0), PlanPoint(9000, 3000), last},
               {PlanPoint(9000, 3000), PlanPoint(9000, 8000), last}, {PlanPoint(9000, 8000), PlanPoint(0, 8000), last},
               {PlanPoint(0, 8000), PlanPoint(0, 0), last},          {PlanPoint(4500, 0), PlanPoint(4500, 8000), last}};
    d.openings.push_back(window(1, 1500, 1000));
    d.openings.push_back(window(0, 1200));
    d.openings.push_back(window(2, 2000));
    d.openings.push_back(door(4, 3000));
    d.slabs.push_back({courseTop(last, 170), {0, 0, 4500, 8000}, 6});
    FamilyRoof roof;
    roof.kind = RoofKind::kAuto;
    roof.outline = {PlanPoint(0, 0), PlanPoint(6000, 0), PlanPoint(9000, 3000), PlanPoint(9000, 8000), PlanPoint(0, 8000)};
    roof.onCourse = last;
    roof.trusses = {rowOver({0, 0, 9000, 8000}, 1000, 6)};
    d.roofs.push_back(roof);
    d.names = {"Дом со скошенным углом", "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, last}};
    return d;
}

// The drawn house of seed 8: a cross of lower wings whose walls stand 250
// and 500 mm off the block's, so that three axes crowd together at the
// plan's left edge, against the sheet's frame.
HouseDescription closeAxesAtTheFrame()
{
    HouseDescription d = drawnHouse(8);
    d.name = "CloseAxesAtTheFrame";
    // Its rows name five faces of the wings no position of theirs reaches.
    d.facesLeftBare = 5;
    return d;
}

// Twenty walls a metre long, 100 mm apart across them, every third one
// beside the next in a row along them, so that no two logs meet: twenty
// axes 100 mm apart.
HouseDescription twentyAxesCloseTogether()
{
    HouseDescription d;
    d.name = "TwentyAxes100Apart";
    for (int k = 0; k < 20; ++k) {
        const double x = 100.0 * k, y = 1200.0 * (k % 3);
        d.walls.push_back({PlanPoint(x, y), PlanPoint(x, y + 1000), 9});
    }
    d.floorPlans = {{0, 9}};
    d.names = {"Гребёнка стен", "Иванов А.В.", "", ""};
    return d;
}

// A 24 x 8 m gable roof with trusses 300 mm apart, as a designer types a
// step meant for rafters: on a sheet of 1:200 they would stand 1.5 mm
// apart, narrower than their marks.
HouseDescription trusses300Apart()
{
    HouseDescription d = smallBox("Trusses300Apart", true);
    const PlanRect block{0, 0, 24000, 8000};
    d.walls = wallsOf(WingedPlan{block, 12, {}});
    d.openings = openingsAlong(d.walls, blockWall(BlockSide::kSouth), 4, window(0, 0));
    FamilyRoof& roof = d.roofs.front();
    roof.outline = outlineOf(block);
    roof.trusses = {rowOver(block, 300, trussesFitting(block.width(), 300, 300))};
    d.names.projectName = "Дом 24х8 м";
    return d;
}

// An octagon 9 m across its corners under an automatic roof: eight faces
// meeting at one point, trusses fanned from it 11.25 degrees apart, so that
// their marks crowd round the apex.
HouseDescription eightFacesAtOnePoint()
{
    const PlanPoint centre(4500, 4500);
    FamilyRoof roof;
    roof.slope = 35;
    FamilyTrussRow fan;
    fan.region = {0, 0, 9000, 9000};
    fan.step = 11.25;
    fan.pivot = centre;
    roof.trusses = {fan};
    HouseDescription d =
        houseOnOutline("EightFacesFannedAtOnePoint", regularPolygon(centre, 4500, 8, 22.5), 12, door(0, 900), roof);
    d.names = {"Беседка восьмигранная", "Иванов А.В.", "", ""};
    return d;
}

}  // namespace

std::vector<HouseDescription> houseFamily()
{
    return {lShapedAutoRoof(),  tShapedLowWing(), uShapedAutoRoof(),    crossAutoRoof(),    longNarrowHouse(),
            bathHouse(),        largeHipHouse(),  twoStoreyThinLogs(), savedChangedHouse(), cutCornerHouse(),
            closeAxesAtTheFrame()};
}

std::vector<HouseDescription> badInputHouses()
{
    HouseDescription oneWall;
    oneWall.name = "OneWall";
    oneWall.walls = {{PlanPoint(0, 0), PlanPoint(6000, 0), 9}};
    oneWall.openings = {window(0, 2400)};
    oneWall.floorPlans = {{0, 9}};

    HouseDescription noTrusses = smallBox("RoofWithoutTrusses", false);
    noTrusses.roofs.front().kind = RoofKind::kAuto;

    HouseDescription longNames = smallBox("LongNames", true);
    longNames.names.projectName = repeatedTo("Жилой дом из оцилиндрованного бревна ", 300);
    longNames.names.developedBy = repeatedTo("Красногорский", 300);
    longNames.names.checkedBy = repeatedTo("Петров-Водкин ", 300);

    HouseDescription signs = smallBox("ProfileNameOutsideCodePage", true);
    signs.profile.name = "Ø×²";

    HouseDescription emptySigner = smallBox("EmptySigner", true);
    emptySigner.names = {"Дом 6х5 м", "", "Петров П.П.", "Сидоров С.С."};

    return {oneWall,     noTrusses, longNames, signs, emptySigner, twentyAxesCloseTogether(), trusses300Apart(),
            eightFacesAtOnePoint()};
}

}  // namespace model_testing
