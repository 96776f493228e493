// The 3D view's commands through the command table, on a viewer stand-in
// that keeps the visibility of each kind and records what it is asked.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/tests/editor_test_support.h"
#include "model/core/irr_scene_objects.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/view3d_choices.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/headless_ui.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/view3d_exports.h"
#include "ui/commands/view3d_model_commands.h"
#include "ui/dialogs/view3d_list_dialogs.h"
#include "ui/frame/view3d_port.h"

namespace {

using namespace gui;

// Keeps the visibility of the kinds and lists the other requests in the order they arrive, so
// tests compare whole sequences. The device, mouse and key calls do nothing, since the commands
// are judged by what reaches the port.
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
        // Kind 12 means "show all" and has no place in the array, whose indexes end at 11. It
        // turns kinds 0 to 10 on and leaves 11 as it was.
        if (kind == 12) {
            for (unsigned k = 0; k <= 10; ++k)
                visible[k] = true;
        } else {
            visible[kind] = !visible[kind];
        }
    }
    // The kind must be 0 to 11; the index is not checked.
    bool isKindVisible(unsigned kind) const override { return visible[kind]; }
    void setCameraMode(int mode) override { cameraModes.push_back(mode); }
    void selectMaterial(unsigned kind, int index) override { materials.push_back({kind, index}); }
    void storeCurrentView(const std::string& name) override { storedViews.push_back(name); }
    TextureChoices textureChoices() const override { return choices; }
    void setCustomColour(int family, std::uint32_t colour) override { customColours.push_back({family, colour}); }
    void showView(const irr3D::SnapParams& view) override { shownViews.push_back(view.name); }
    std::string pictureAsJpeg() override { return picture; }
    // Writes the library name it is given into the first line of the model, so a test can see that
    // the name inside matches the file written beside it. Without a model it returns false and
    // leaves both strings untouched.
    bool modelAsObj(const std::string& mtlFileName, std::string& obj, std::string& mtl) override
    {
        if (!hasModel)
            return false;
        obj = "mtllib " + mtlFileName + "\nv 0 0 0\n";
        mtl = "newmtl logs\n";
        return true;
    }

    std::array<bool, 12> visible{};
    std::vector<std::string> shownViews;
    // These bytes are only compared with the written file and never decoded, so they need not form
    // a real picture. Not being plain text, they also show up a conversion on the way.
    std::string picture = "\xff\xd8 picture \xff\xd9";
    bool hasModel = true;
    std::vector<int> cameraModes;
    std::vector<std::pair<unsigned, int>> materials;
    std::vector<std::string> storedViews;
    std::vector<std::pair<int, std::uint32_t>> customColours;
    TextureChoices choices;
};

// Records the popups and answers the colour dialog. Both kinds of popup add to the one list of
// buttons, while their contents go to separate lists, so an index into the buttons matches a
// contents list only while one kind has been used.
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
        // Counted before the answer is looked at, so a cancelled dialog counts as asked. On cancel
        // the caller's colour is not touched.
        ++colourDialogs;
        if (!colourAnswer)
            return false;
        rgb = *colourAnswer;
        return true;
    }
    // The user's clicks in "Список 3D видов", as lines to show.
    void showViewList(Edit3dViewsDlg& dialog) override
    {
        // The names are taken before any line is shown, so they are the list as the user first
        // sees it.
        listedNames.push_back(dialog.names());
        for (int line : linesToShow)
            dialog.show(line);
    }
    std::vector<std::vector<std::string>> listedNames;
    std::vector<int> linesToShow;

    std::vector<int> buttons;
    std::vector<CColorMenu> colourMenus;
    std::vector<std::vector<MenuItem>> menus;
    // Empty by default, which makes every colour dialog a cancelled one until a test sets an
    // answer.
    std::optional<std::uint32_t> colourAnswer;
    int colourDialogs = 0;
};

class View3DModelCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project is a singleton shared by all tests in the program. A new one is made before
        // and after each test, so that stored views and colours do not leak from one into the
        // next.
        logic_model::ProjectSingleton::Instance().newProject();
        viewer.choices.colourNames = {"Без покраски", "Орех", "Сосна"};
        // Runs parallel to the names above: the same index gives the name and the value of one
        // colour.
        viewer.choices.colourValues = {0xFFFFFFFF, 0xFF8B4513, 0xFFDEB887};
        // "Красная" stands in both groups, so a name alone does not identify a roof material. The
        // commands have to work with positions.
        viewer.choices.roofGroups = {{"Металлочерепица", {"Зелёная", "Красная"}}, {"Мягкая", {"Серая", "Красная"}}};
        viewer.choices.floorNames = {"Доска", "Паркет"};
        registerView3DModelCommands(view, popups);
        // The viewer comes after the commands are registered, so they must look it up when used.
        // Tests rely on this when they swap it for null.
        view.install3D(&viewer, nullptr, nullptr);
    }
    void TearDown() override { logic_model::ProjectSingleton::Instance().newProject(); }

    bool checked(int command) const { return commands.state(command).checked; }

    platform::HeadlessUiScope ui;
    MainFrameState frame;
    CommandTable commands;
    // Declared after the frame and the table, to which it keeps references.
    MainView view{frame, commands};
    FakeViewer viewer;
    FakePopups popups;
};

TEST_F(View3DModelCommandsTest, WallsItemHidesAndShowsTheWallsShowAllChecksEveryItem)
{
    EXPECT_TRUE(checked(2750));
    ASSERT_TRUE(commands.run(2750));
    // The walls are kind 2, the same number the material commands below use for them.
    EXPECT_FALSE(viewer.visible[2]);
    EXPECT_FALSE(checked(2750));
    commands.run(2750);
    EXPECT_TRUE(checked(2750));
    // The walls are hidden once more before "show all" runs. If 2758 failed to bring them back,
    // the loop at the end would report their item.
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
    // The modes do not follow the command numbers: 3020 sets 4 and 3021 sets 2. The mapping is a
    // table to be kept, not a subtraction.
    EXPECT_EQ((std::vector<int>{0, 1, 4, 2, 5, 3, 6}), viewer.cameraModes);
}

// The two routes to the same question: 2990 is cancelled and 2997 answered. Both appear among the
// inputs, but only the answered one stores a view.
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
    // Walks every menu of the bar to show that no item sends 2672. The command works only when it
    // is run by number.
    for (int menuId : menuBarIds())
        for (int command : menuCommands(menuId))
            EXPECT_NE(2672, command);
}

// Opens the colour menu from the walls' button and then runs the ids such menus hand out. The ids
// carry both the surface and the place in the colour table, so they work without a menu being
// open.
TEST_F(View3DModelCommandsTest, WallColourMenuOffersFreeChoiceAndTheTable)
{
    commands.run(2880);
    ASSERT_EQ(1u, popups.colourMenus.size());
    EXPECT_EQ(2880, popups.buttons[0]);
    const auto& items = popups.colourMenus[0].items();
    ASSERT_EQ(6u, items.size());
    EXPECT_EQ(9999, items[0].commandId);
    EXPECT_EQ("Выбрать цвет", items[0].label);
    // Table colours are numbered from 10000 by their index, so the first is 10000 and the second
    // 10001. The place in the menu is a different number: those two stand at 2 and 4.
    EXPECT_EQ(10000, items[2].commandId);
    EXPECT_EQ("Без покраски", items[2].label);
    // The first entry means no paint, so it has no swatch although the table holds a value for it.
    EXPECT_FALSE(items[2].hasSwatch);
    EXPECT_EQ(10001, items[4].commandId);
    // The swatch comes from 0xFF8B4513 without its top byte: 8B is 139, 45 is 69 and 13 is 19.
    EXPECT_EQ((SwatchColour{139, 69, 19}), items[4].swatch());
    commands.run(10001);
    commands.run(10202);
    commands.run(10100);
    // Each surface has its own base, and the remainder is the colour's index: 10001 - 10000 is 1
    // for kind 2, 10202 - 10200 is 2 for kind 4, and 10100 - 10100 is 0 for kind 10.
    EXPECT_EQ((std::vector<std::pair<unsigned, int>>{{2, 1}, {4, 2}, {10, 0}}), viewer.materials);
}

TEST_F(View3DModelCommandsTest, FreeColourIsStoredWithItsFlagAndCancelChangesNothing)
{
    // No colour answer has been set yet, so the dialog is cancelled. It is still counted, but the
    // viewer receives neither a colour nor a material.
    commands.run(10199);  // openings, cancelled
    EXPECT_EQ(1, popups.colourDialogs);
    EXPECT_TRUE(viewer.customColours.empty());
    EXPECT_TRUE(viewer.materials.empty());
    popups.colourAnswer = 0x010203;
    commands.run(9999);  // walls
    // The chosen 0x010203 gets the flag 0x01 in its top byte and becomes 0x01010203. The viewer
    // and the project must hold the same flagged value.
    EXPECT_EQ((std::vector<std::pair<int, std::uint32_t>>{{1, 0x01010203u}}), viewer.customColours);
    // Index -1 selects the free colour in place of an entry of the table.
    EXPECT_EQ((std::vector<std::pair<unsigned, int>>{{2, -1}}), viewer.materials);
    // The colour is also kept in the project's parameters, not just passed to the viewer.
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
    // Ids run on through the groups: the first group takes 10300 and 10301, so the second starts
    // at 10302 and its second item is 10303.
    EXPECT_EQ(10303, groups[1].items[1].command);
    commands.run(10303);
    commands.run(2895);
    // The second popup is a flat list, so its second entry is 10601 directly, with no group level
    // in between.
    EXPECT_EQ(10601, popups.menus[1][1].command);
    commands.run(10601);
    // 10303 - 10300 gives index 3 counted over both groups, and 10601 - 10600 gives index 1.
    EXPECT_EQ((std::vector<std::pair<unsigned, int>>{{7, 3}, {6, 1}}), viewer.materials);
}

// With the viewer removed, the commands must neither ask for a name nor open a menu, and a
// visibility item shows no mark.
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

namespace fs = std::filesystem;

// Reads in binary mode so the bytes compare exactly. A file that cannot be opened gives an empty
// string, which then fails the comparison in the test.
std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The view's list, the picture and the model need the 3D view shown: grey
// in 2D and without a viewer, on the menu and the toolbar alike.
TEST_F(View3DModelCommandsTest, ViewListPictureAndModelAreEnabledOnlyWhileTheViewIsShown)
{
    // The view list first, then both routes to the picture and both to the model.
    const int commandsOfTheView[] = {2991, 2868, 2962, 2866, 2986};
    for (int command : commandsOfTheView)
        EXPECT_FALSE(commands.state(command).enabled) << command << " in 2D";
    view.setViewMode(kViewMode3D);
    for (int command : commandsOfTheView)
        EXPECT_TRUE(commands.state(command).enabled) << command << " in 3D";
    // The mode is still 3D here, so this shows that the mode alone is not enough: a viewer has to
    // be installed too.
    view.install3D(nullptr, nullptr, nullptr);
    for (int command : commandsOfTheView)
        EXPECT_FALSE(commands.state(command).enabled) << command << " without a viewer";
}

TEST_F(View3DModelCommandsTest, ViewListShowsTheChosenStoredViewAndDeletesNone)
{
    // A reference into the project's parameters, so the count at the end is that of the stored
    // list and not of a copy.
    auto& saved = logic_model::getProjectParams().views3d.savedViews;
    for (const char* name : {"С улицы", "Со двора", "Сверху"}) {
        irr3D::SnapParams stored;
        stored.name = name;
        saved.push_back(stored);
    }
    view.setViewMode(kViewMode3D);
    popups.linesToShow = {1, -1, 3};
    ASSERT_TRUE(commands.run(2991));
    ASSERT_EQ(1u, popups.listedNames.size());
    EXPECT_EQ((std::vector<std::string>{"С улицы", "Со двора", "Сверху"}), popups.listedNames[0]);
    EXPECT_EQ(std::vector<std::string>{"Со двора"}, viewer.shownViews);
    EXPECT_EQ(3u, saved.size());
}

// Adds a folder of its own and the 3D mode, without which the export commands are grey.
class View3DExportsTest : public View3DModelCommandsTest {
protected:
    void SetUp() override
    {
        View3DModelCommandsTest::SetUp();
        // The folder carries the running test's name, so tests of this fixture do not write into
        // each other's files.
        folder = fs::temp_directory_path() /
                 ("tarvel_3d_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since some tests require the folder to
        // hold nothing but their own files.
        fs::remove_all(folder);
        fs::create_directories(folder);
        view.setViewMode(kViewMode3D);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        View3DModelCommandsTest::TearDown();
    }
    fs::path folder;
    model_editor::test::RecordingStatusBar statusBar;
};

TEST_F(View3DExportsTest, PictureGoesIntoTheChosenJpegFileAndTheStatusLineNamesIt)
{
    for (int command : {2868, 2962}) {
        // The name is given without an extension, and the export has to add ".jpg" itself, as the
        // expected path below shows.
        const fs::path file = folder / ("вид" + std::to_string(command));
        ui->answerFileDialog(file);
        ASSERT_TRUE(commands.run(command));
        ASSERT_FALSE(ui->fileDialogs().empty());
        EXPECT_EQ(platform::fileFilter(platform::FileKind::Jpeg), ui->fileDialogs().back().filter);
        EXPECT_EQ(viewer.picture, contentOf(fs::path(file.string() + ".jpg")));
        // The status line names the file alone, with its folder shortened to "…/".
        EXPECT_EQ("Вид сохранён в …/" + file.filename().string() + ".jpg", statusBar.pane(kMessagePane));
    }
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(View3DExportsTest, ModelGoesIntoTheObjFileWithItsLibraryBeside)
{
    for (int command : {2866, 2986}) {
        // Here the extension is already typed and must not be added twice.
        const fs::path file = folder / ("дом" + std::to_string(command) + ".obj");
        ui->answerFileDialog(file);
        ASSERT_TRUE(commands.run(command));
        EXPECT_EQ(platform::fileFilter(platform::FileKind::Model3D), ui->fileDialogs().back().filter);
        const std::string library = "дом" + std::to_string(command) + ".mtl";
        // The model refers to its library by bare name, without a folder, so the two files can be
        // moved together.
        EXPECT_EQ("mtllib " + library + "\nv 0 0 0\n", contentOf(file));
        EXPECT_EQ("newmtl logs\n", contentOf(folder / library));
        EXPECT_EQ("Модель сохранена в …/" + file.filename().string() + " и " + library,
                  statusBar.pane(kMessagePane));
    }
    EXPECT_TRUE(ui->messages().empty());
}

// A folder that cannot take the file: the user reads which file and why,
// nothing is said to be saved and nothing is left behind.
TEST_F(View3DExportsTest, AFolderThatCannotBeWrittenIsToldAndNothingIsLeft)
{
    // An ordinary file takes the place of a folder, so creating anything beneath it fails whatever
    // rights the user has. The temporary stream closes at the end of the statement, so the text is
    // on disk before the cases run.
    std::ofstream(folder / "не папка") << "a file";
    const fs::path notAFolder = folder / "не папка";
    struct Case {
        int command;
        fs::path file;
        std::string said;
    };
    // Two unusable places, each tried with the picture and the model. For the model the message
    // names the ".mtl" file although the ".obj" was chosen: the failure is reported for the
    // materials, and the model file must not exist afterwards.
    const Case cases[] = {
        {2868, notAFolder / "вид.jpg", "Не удалось сохранить вид в файл «" + (notAFolder / "вид.jpg").string() + "»: "},
        {2866, notAFolder / "дом.obj",
         "Не удалось сохранить материалы модели в файл «" + (notAFolder / "дом.mtl").string() + "»: "},
        {2868, "/proc/вид.jpg", "Не удалось сохранить вид в файл «/proc/вид.jpg»: "},
        {2866, "/proc/дом.obj", "Не удалось сохранить материалы модели в файл «/proc/дом.mtl»: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // Messages pile up over the cases, so each one is checked for adding exactly one.
        const std::size_t before = ui->messages().size();
        // Drops what an earlier case may have left, so the pane checked below belongs to this case
        // alone.
        statusBar.panes.clear();
        ui->answerFileDialog(c.file);
        ASSERT_TRUE(commands.run(c.command));
        ASSERT_EQ(before + 1, ui->messages().size());
        // A reverse search limited to position 0 finds the text only at the very start, so this
        // checks a prefix. The system's reason follows it and may vary.
        EXPECT_EQ(0u, ui->messages().back().text.rfind(c.said, 0)) << ui->messages().back().text;
        // At least three characters must follow the prefix, so a bare colon with nothing after it
        // does not pass.
        EXPECT_GT(ui->messages().back().text.size(), c.said.size() + 2) << "the reason is told";
        EXPECT_EQ("", statusBar.pane(kMessagePane));
        EXPECT_FALSE(fs::exists(c.file));
    }
    // The file used as a folder must come through with its content unchanged.
    EXPECT_EQ("a file", contentOf(notAFolder));
}

// Two ways to end without a file: the user cancels, which is silent, or the viewer has nothing to
// give, which is told once for the picture and once for the model.
TEST_F(View3DExportsTest, CancelledDialogOrAViewWithoutPictureWritesNothing)
{
    ui->cancelFileDialog();
    commands.run(2868);
    ui->cancelFileDialog();
    commands.run(2866);
    EXPECT_TRUE(ui->messages().empty());

    viewer.picture.clear();
    viewer.hasModel = false;
    ui->answerFileDialog(folder / "вид.jpg");
    commands.run(2868);
    ui->answerFileDialog(folder / "дом.obj");
    commands.run(2866);
    ASSERT_EQ(2u, ui->messages().size());
    EXPECT_EQ("Не удалось получить изображение 3D вида.", ui->messages()[0].text);
    EXPECT_EQ("Не удалось получить модель 3D вида.", ui->messages()[1].text);
    // The chosen names must not exist even as empty files, so nothing may be created before the
    // viewer has delivered its data.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(View3DExportName, TheProjectsNameOrDom)
{
    // The folder is dropped and the project's own extension is replaced by the requested one.
    EXPECT_EQ("изба.jpg", offeredExportName("/home/ivan/изба.tvp", "jpg").string());
    EXPECT_EQ("Дом.obj", offeredExportName("", "obj").string());
}

}  // namespace
