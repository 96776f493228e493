// The 3D view's commands through the command table, on a viewer stand-in
// that keeps the visibility of each kind and records what it is asked.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/view3d_choices.h"
#include "platform/surface/headless_ui.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/view3d_model_commands.h"
#include "ui/frame/view3d_port.h"

namespace {

using namespace gui;

class FakeViewer : public View3DPort {
public:
    FakeViewer() { visible.fill(true); }
    bool createDevice() override { return true; }
    void rebuildScene() override {}
    void destroyDevice() override {}
    void renderFrame() override {}
    void resize(int, int) override {}
    void onLButtonDown(int, int) override {}
    void onLButtonUp(int, int) override {}
    void onMouseMove(int, int) override {}
    void onKeyDown(int) override {}
    void onKeyUp(int) override {}

    void toggleKindVisibility(unsigned kind) override
    {
        if (kind == 12) {
            for (unsigned k = 0; k <= 10; ++k)
                visible[k] = true;
        } else {
            visible[kind] = !visible[kind];
        }
    }
    bool isKindVisible(unsigned kind) const override { return visible[kind]; }
    void setCameraMode(int mode) override { cameraModes.push_back(mode); }
    void selectMaterial(unsigned kind, int index) override { materials.push_back({kind, index}); }
    void storeCurrentView(const std::string& name) override { storedViews.push_back(name); }
    TextureChoices textureChoices() const override { return choices; }
    void setCustomColour(int family, std::uint32_t colour) override { customColours.push_back({family, colour}); }

    std::array<bool, 12> visible{};
    std::vector<int> cameraModes;
    std::vector<std::pair<unsigned, int>> materials;
    std::vector<std::string> storedViews;
    std::vector<std::pair<int, std::uint32_t>> customColours;
    TextureChoices choices;
};

class FakePopups : public View3DPopups {
public:
    void popupColourMenu(int button, const CColorMenu& menu) override
    {
        buttons.push_back(button);
        colourMenus.push_back(menu);
    }
    void popupMenu(int button, const std::vector<MenuItem>& items) override
    {
        buttons.push_back(button);
        menus.push_back(items);
    }
    bool chooseColour(std::uint32_t& rgb) override
    {
        ++colourDialogs;
        if (!colourAnswer)
            return false;
        rgb = *colourAnswer;
        return true;
    }

    std::vector<int> buttons;
    std::vector<CColorMenu> colourMenus;
    std::vector<std::vector<MenuItem>> menus;
    std::optional<std::uint32_t> colourAnswer;
    int colourDialogs = 0;
};

class View3DModelCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        logic_model::ProjectSingleton::Instance().newProject();
        viewer.choices.colourNames = {"Без покраски", "Орех", "Сосна"};
        viewer.choices.colourValues = {0xFFFFFFFF, 0xFF8B4513, 0xFFDEB887};
        viewer.choices.roofGroups = {{"Металлочерепица", {"Зелёная", "Красная"}}, {"Мягкая", {"Серая", "Красная"}}};
        viewer.choices.floorNames = {"Доска", "Паркет"};
        registerView3DModelCommands(view, popups);
        view.install3D(&viewer, nullptr, nullptr);
    }
    void TearDown() override { logic_model::ProjectSingleton::Instance().newProject(); }

    bool checked(int command) const { return commands.state(command).checked; }

    platform::HeadlessUiScope ui;
    MainFrameState frame;
    CommandTable commands;
    MainView view{frame, commands};
    FakeViewer viewer;
    FakePopups popups;
};

TEST_F(View3DModelCommandsTest, WallsItemHidesAndShowsTheWallsShowAllChecksEveryItem)
{
    EXPECT_TRUE(checked(2750));
    ASSERT_TRUE(commands.run(2750));
    EXPECT_FALSE(viewer.visible[2]);
    EXPECT_FALSE(checked(2750));
    commands.run(2750);
    EXPECT_TRUE(checked(2750));
    commands.run(2750);
    commands.run(2782);
    commands.run(2761);
    commands.run(2758);
    for (const KindItem& item : kindVisibilityItems())
        EXPECT_TRUE(checked(item.command)) << item.command;
}

TEST_F(View3DModelCommandsTest, CameraCommandsSetTheirModes)
{
    for (int command : {2983, 2984, 3020, 3021, 3022, 3023, 3024})
        commands.run(command);
    EXPECT_EQ((std::vector<int>{0, 1, 4, 2, 5, 3, 6}), viewer.cameraModes);
}

TEST_F(View3DModelCommandsTest, AddViewAsksANameAndCancelStoresNothing)
{
    ui->cancelInput();
    commands.run(2990);
    ui->answerInput("Вид 1");
    commands.run(2997);
    ASSERT_EQ(2u, ui->inputs().size());
    EXPECT_EQ("Название 3D вида", ui->inputs()[0].caption);
    EXPECT_EQ("", ui->inputs()[0].value);
    EXPECT_EQ((std::vector<std::string>{"Вид 1"}), viewer.storedViews);
}

TEST_F(View3DModelCommandsTest, NamedReportViewAsksWithItsPresetAndHasNoSender)
{
    ui->cancelInput();
    ASSERT_TRUE(commands.run(2672));
    ASSERT_EQ(1u, ui->inputs().size());
    EXPECT_EQ("Введите название вида", ui->inputs()[0].caption);
    EXPECT_EQ("Трехмерный вид", ui->inputs()[0].value);
    for (int menuId : menuBarIds())
        for (int command : menuCommands(menuId))
            EXPECT_NE(2672, command);
}

TEST_F(View3DModelCommandsTest, WallColourMenuOffersFreeChoiceAndTheTable)
{
    commands.run(2880);
    ASSERT_EQ(1u, popups.colourMenus.size());
    EXPECT_EQ(2880, popups.buttons[0]);
    const auto& items = popups.colourMenus[0].items();
    ASSERT_EQ(6u, items.size());
    EXPECT_EQ(9999, items[0].commandId);
    EXPECT_EQ("Выбрать цвет", items[0].label);
    EXPECT_EQ(10000, items[2].commandId);
    EXPECT_EQ("Без покраски", items[2].label);
    EXPECT_FALSE(items[2].hasSwatch);
    EXPECT_EQ(10001, items[4].commandId);
    EXPECT_EQ((SwatchColour{139, 69, 19}), items[4].swatch());
    commands.run(10001);
    commands.run(10202);
    commands.run(10100);
    EXPECT_EQ((std::vector<std::pair<unsigned, int>>{{2, 1}, {4, 2}, {10, 0}}), viewer.materials);
}

TEST_F(View3DModelCommandsTest, FreeColourIsStoredWithItsFlagAndCancelChangesNothing)
{
    commands.run(10199);  // openings, cancelled
    EXPECT_EQ(1, popups.colourDialogs);
    EXPECT_TRUE(viewer.customColours.empty());
    EXPECT_TRUE(viewer.materials.empty());
    popups.colourAnswer = 0x010203;
    commands.run(9999);  // walls
    EXPECT_EQ((std::vector<std::pair<int, std::uint32_t>>{{1, 0x01010203u}}), viewer.customColours);
    EXPECT_EQ((std::vector<std::pair<unsigned, int>>{{2, -1}}), viewer.materials);
    EXPECT_EQ(0x01010203u, logic_model::view3dCustomColour(logic_model::getProjectParams().views3d,
                                                           logic_model::View3dCustomColour::walls));
}

TEST_F(View3DModelCommandsTest, GroupedRoofMenuCountsIdsOverAllGroups)
{
    commands.run(2893);
    ASSERT_EQ(1u, popups.menus.size());
    const std::vector<MenuItem>& groups = popups.menus[0];
    ASSERT_EQ(2u, groups.size());
    EXPECT_EQ("Мягкая", groups[1].text);
    EXPECT_EQ(10303, groups[1].items[1].command);
    commands.run(10303);
    commands.run(2895);
    EXPECT_EQ(10601, popups.menus[1][1].command);
    commands.run(10601);
    EXPECT_EQ((std::vector<std::pair<unsigned, int>>{{7, 3}, {6, 1}}), viewer.materials);
}

TEST_F(View3DModelCommandsTest, WithoutAViewerNothingIsAsked)
{
    view.install3D(nullptr, nullptr, nullptr);
    commands.run(2990);
    commands.run(2880);
    EXPECT_TRUE(ui->inputs().empty());
    EXPECT_TRUE(popups.buttons.empty());
    EXPECT_FALSE(checked(2750));
}

}  // namespace

namespace {

TEST_F(View3DModelCommandsTest, SavingAPictureOrAModelHasNoActionAndIsGreyed)
{
    for (int command : {2868, 2962, 2866, 2986})
        EXPECT_FALSE(commands.state(command).enabled) << command;
}

}  // namespace
