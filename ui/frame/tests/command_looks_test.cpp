/*
 * Checks the looks of commands and panel buttons, that is their pictures and help lines, against
 * the menus, the toolbars and the drawings on disk. allPictures() flattens both look tables into
 * pairs of picture and user, which the tests on sharing, icon names, SVG content and leftover
 * files walk. menuAndToolbarCommands() gathers the ids that a look may name. The drawing tests
 * read real files under kSourceRoot, so they need the drawings' folder in place; the others work
 * on the tables alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "ui/frame/command_looks.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_frame_toolbars.h"
#include "ui/frame/menu_tables.h"
#include "ui/panels/panel_button_looks.h"

namespace {

using namespace gui;
namespace fs = std::filesystem;
namespace pt = boost::property_tree;

// The pictures' folders as the program folder holds them.
const fs::path kSourceRoot = fs::path(TARVEL_TEST_DATA_DIR) / "..";

std::string describe(const CommandPicture& p)
{
    return (p.source == CommandPicture::Source::Theme ? "theme:" : "drawing:") + p.name;
}

// Every picture shown anywhere, with who shows it.
std::vector<std::pair<CommandPicture, std::string>> allPictures()
{
    std::vector<std::pair<CommandPicture, std::string>> out;
    // A look with several ids gives one entry, under its first id, so a menu item and a button
    // with the same look are not two users in the sharing test. Looks without a picture are left
    // out.
    for (const CommandLook& look : commandLooks())
        if (!look.picture.empty())
            out.emplace_back(look.picture, "command " + std::to_string(look.ids.front()));
    // Panel buttons are taken unfiltered: one without a picture reaches the tests instead of
    // dropping out here.
    for (const PanelButtonLook& look : panelButtonLooks())
        out.emplace_back(look.picture, "panel button " + look.tooltip);
    return out;
}

std::set<int> menuAndToolbarCommands()
{
    std::set<int> out;
    for (int bar : menuBarIds())
        for (int command : menuCommands(bar))
            out.insert(command);
    // A 0 in a toolbar's list is no command and must not become an id that a look may claim.
    for (const ToolbarLayout& t : toolbarLayouts())
        for (int command : t.buttons)
            if (command != 0)
                out.insert(command);
    return out;
}

TEST(CommandLooks, EveryToolbarOfEveryEditorShowsAPictureAndAHelpLineOnEachButton)
{
    const int kinds[] = {kPlanEditor,  kWallEditor,     kRoofEditor,   kView3DKind,
                         kSlabEditor, kBasementEditor, kReportEditor, kPrintEditor};
    for (int kind : kinds) {
        // A new frame for each kind, so that no toolbar shown for the previous editor is counted
        // for this one.
        MainFrameState frame;
        frame.createToolbars();
        frame.setEditorToolBar(kind);
        int buttons = 0;
        for (const ToolbarLayout& t : toolbarLayouts()) {
            if (!frame.isShown(t.id))
                continue;
            for (int command : t.buttons) {
                if (command == 0)
                    continue;
                ++buttons;
                EXPECT_FALSE(commandPicture(command).empty()) << "editor " << kind << ", button " << command;
                EXPECT_FALSE(commandHelp(command).empty()) << "editor " << kind << ", button " << command;
            }
        }
        // Keeps the test from passing on nothing: were no toolbar shown, the loop above would
        // check no button at all.
        EXPECT_GT(buttons, 10) << "editor " << kind;
    }
}

TEST(CommandLooks, EveryMenuCommandHasAHelpLineForTheStatusBar)
{
    // Only the help line is asked for here, since a command's look may have an empty picture.
    for (int bar : menuBarIds())
        for (int command : menuCommands(bar))
            EXPECT_FALSE(commandHelp(command).empty()) << "menu " << bar << ", command " << command;
}

TEST(CommandLooks, EveryLookBelongsToACommandOfAMenuOrAToolbar)
{
    const std::set<int> shown = menuAndToolbarCommands();
    std::map<int, int> seen;
    for (const CommandLook& look : commandLooks()) {
        ASSERT_FALSE(look.ids.empty());
        for (int id : look.ids) {
            EXPECT_TRUE(shown.count(id)) << id << " is no menu item nor toolbar button";
            // A new id starts at 0 and becomes 1; a second mention, in the same look or another,
            // makes it 2 and fails.
            EXPECT_EQ(++seen[id], 1) << id << " has two looks";
        }
    }
}

TEST(CommandLooks, NoTwoCommandsOrPanelButtonsShareAPicture)
{
    std::map<std::string, std::string> users;
    for (const auto& [picture, user] : allPictures()) {
        // The key is the name without its source, so a theme icon and a drawing of the same name
        // clash too. emplace keeps the first user, which the message then names beside the second.
        const auto [it, fresh] = users.emplace(picture.name, user);
        EXPECT_TRUE(fresh) << describe(picture) << " shown by " << it->second << " and by " << user;
    }
}

TEST(CommandLooks, CommandsEveryProgramHasTakeTheDesktopsIcons)
{
    const std::pair<int, const char*> cases[] = {
        {2468, "document-new"}, {2471, "document-save"}, {2283, "document-save-as"},
        {2918, "edit-undo"},    {2919, "edit-redo"},     {2916, "edit-delete"},   {57665, "application-exit"},
    };
    for (const auto& [command, icon] : cases)
        EXPECT_EQ(commandPicture(command), CommandPicture::theme(icon)) << command;
    EXPECT_EQ(panelButtonLook(PanelButton::PrintReports).picture, CommandPicture::theme("document-print"));
    // The desktop's pictures for opening a project and its properties are
    // monochrome beside ours and read as greyed: they are drawn for Tarvel.
    EXPECT_EQ(commandPicture(2469), CommandPicture::drawing("project-open"));
    EXPECT_EQ(commandPicture(2896), CommandPicture::drawing("project-properties"));
}

TEST(CommandLooks, ThemeIconsAreNamedAsTheIconNamingSpecificationNamesThem)
{
    for (const auto& [picture, user] : allPictures()) {
        if (picture.source != CommandPicture::Source::Theme)
            continue;
        const std::string& n = picture.name;
        // Checks the form only, not that the icon exists: "document-save-as" passes, while "-new",
        // "Document" or a name with a digit fails. The empty check comes first because front() and
        // back() need a character.
        const bool wellFormed = !n.empty() && n.front() != '-' && n.back() != '-' &&
                                std::all_of(n.begin(), n.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
        EXPECT_TRUE(wellFormed) << user << ": " << n;
    }
}

// The elements the toolkit's SVG reader draws (NanoSVG); anything else it
// would silently leave out of the picture. Text is left out on purpose: a
// picture is no lettering.
const std::set<std::string> kDrawnElements{"g",    "path",     "rect",     "circle",         "ellipse",
                                           "line", "polyline", "polygon", "linearGradient", "radialGradient",
                                           "stop", "defs",     "title",    "desc"};

void checkElements(const pt::ptree& node, const std::string& file, int& shapes)
{
    for (const auto& [name, child] : node) {
        // The property tree keeps attributes and comments as children under these names; they are
        // no elements.
        if (name == "<xmlattr>" || name == "<xmlcomment>")
            continue;
        EXPECT_TRUE(kDrawnElements.count(name)) << file << ": <" << name << "> is not drawn";
        if (name != "title" && name != "desc" && name != "g" && name != "defs")
            ++shapes;
        // The counter is passed on by reference, so shapes inside groups add to the file's total:
        // a g holding a path and a rect gives 2.
        checkElements(child, file, shapes);
    }
}

TEST(CommandLooks, EveryDrawingIsASquareSvgTheToolkitDrawsWhole)
{
    for (const auto& [picture, user] : allPictures()) {
        if (picture.source != CommandPicture::Source::Drawing)
            continue;
        const fs::path file = kSourceRoot / drawingPath(picture);
        ASSERT_TRUE(fs::is_regular_file(file)) << user << ": no " << file;
        pt::ptree tree;
        ASSERT_NO_THROW(pt::read_xml(file.string(), tree)) << file;
        // Comments are kept when reading, so one outside the svg element would be a second child
        // and fail here; inside it, checkElements skips them.
        ASSERT_EQ(tree.size(), 1u) << file;
        ASSERT_EQ(tree.front().first, "svg") << file;
        const pt::ptree& svg = tree.front().second;
        // A missing attribute reads as "" and fails the comparison instead of throwing. The text
        // must match exactly, so a width of "24px" fails.
        EXPECT_EQ(svg.get("<xmlattr>.viewBox", ""), "0 0 24 24") << file;
        EXPECT_EQ(svg.get("<xmlattr>.width", ""), "24") << file;
        EXPECT_EQ(svg.get("<xmlattr>.height", ""), "24") << file;
        int shapes = 0;
        checkElements(svg, file.string(), shapes);
        EXPECT_GT(shapes, 0) << file << " draws nothing";
    }
}

TEST(CommandLooks, EveryDrawingInTheFolderIsShown)
{
    std::set<std::string> used;
    for (const auto& [picture, user] : allPictures())
        if (picture.source == CommandPicture::Source::Drawing)
            used.insert(picture.name + ".svg");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kSourceRoot / kDrawingFolder)) {
        ++files;
        EXPECT_TRUE(used.count(entry.path().filename().string())) << entry.path() << " is shown by nothing";
    }
    // The loop finds files that nothing shows; the count finds the reverse, a drawing shown
    // without a file. With 3 files and 4 names used, each file passes but 3 is not 4.
    EXPECT_EQ(files, static_cast<int>(used.size()));
}

TEST(CommandLooks, AnUnknownCommandHasNoLook)
{
    EXPECT_EQ(findCommandLook(1), nullptr);
    EXPECT_TRUE(commandPicture(1).empty());
    EXPECT_TRUE(commandHelp(1).empty());
}

}  // namespace
