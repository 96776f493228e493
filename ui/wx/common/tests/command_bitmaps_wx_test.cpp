// The command and panel pictures as the program draws them on the test
// display: every one comes out at the menus' and the toolbars' sizes with
// something drawn on it, from the installed icon theme or from our SVG
// files. The pictures are left in test-artifacts/command-pictures/ to be
// looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "ui/frame/command_looks.h"
#include "ui/panels/panel_button_looks.h"
#include "ui/wx/common/command_bitmaps.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

using namespace gui;
using gui::testing::startWx;

std::vector<CommandPicture> everyPicture()
{
    std::vector<CommandPicture> out;
    for (const CommandLook& look : commandLooks())
        if (!look.picture.empty())
            out.push_back(look.picture);
    for (const PanelButtonLook& look : panelButtonLooks())
        out.push_back(look.picture);
    return out;
}

// Pixels that are more than half covered.
int coveredPixels(const wxImage& image)
{
    int covered = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.HasAlpha() || image.GetAlpha(x, y) > 128)
                ++covered;
    return covered;
}

TEST(CommandBitmaps, EveryPictureDrawsAtTheMenusAndTheToolbarsSize)
{
    if (!startWx())
        GTEST_SKIP() << "no display";
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const std::filesystem::path folder = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "command-pictures";
    std::filesystem::create_directories(folder);
    const std::vector<CommandPicture> pictures = everyPicture();
    ASSERT_GT(pictures.size(), 100u);
    for (const CommandPicture& picture : pictures) {
        for (const auto& [side, client] : {std::pair{16, wxART_MENU}, std::pair{24, wxART_TOOLBAR}}) {
            const wxSize size(side, side);
            const wxBitmapBundle bundle = pictureBundle(picture, size, client);
            ASSERT_TRUE(bundle.IsOk()) << picture.name << " at " << side << " px";
            const wxImage image = bundle.GetBitmap(size).ConvertToImage();
            EXPECT_EQ(image.GetSize(), size) << picture.name;
            // A picture is more than a speck: a tenth of its square at least
            // (an arrow drawn thin, as the theme's "next" is, covers that).
            EXPECT_GT(coveredPixels(image), side * side / 10) << picture.name << " at " << side << " px";
            image.SaveFile(wxString::FromUTF8((folder / (picture.name + "_" + std::to_string(side) + ".png")).string()),
                           wxBITMAP_TYPE_PNG);
        }
    }
}

TEST(CommandBitmaps, AMissingDrawingIsNoPictureAndNoMessage)
{
    if (!startWx())
        GTEST_SKIP() << "no display";
    EXPECT_FALSE(pictureBundle(CommandPicture::drawing("no-such-drawing"), wxSize(24, 24), wxART_TOOLBAR).IsOk());
    EXPECT_FALSE(pictureBundle(CommandPicture{}, wxSize(24, 24), wxART_TOOLBAR).IsOk());
}

TEST(CommandBitmaps, APanelButtonShowsItsPictureAndNamesItsActionOnHover)
{
    if (!startWx())
        GTEST_SKIP() << "no display";
    auto* frame = new wxFrame(nullptr, wxID_ANY, "buttons");
    for (const PanelButtonLook& look : panelButtonLooks()) {
        wxButton* button = newPictureButton(frame, look.button);
        ASSERT_NE(dynamic_cast<wxBitmapButton*>(button), nullptr) << look.tooltip;
        EXPECT_TRUE(button->GetBitmap().IsOk()) << look.tooltip;
        EXPECT_EQ(button->GetToolTipText().utf8_string(), look.tooltip);
    }
    frame->Destroy();
}

}  // namespace
