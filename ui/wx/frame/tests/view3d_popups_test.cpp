// The colour menu's swatch on the test display.
#include <gtest/gtest.h>

#include <wx/image.h>

#include "ui/commands/view3d_model_commands.h"
#include "ui/wx/tests/wx_test_app.h"
#include "ui/wx/frame/view3d_popups.h"

namespace {

TEST(ColourMenuSwatch, TheTablesFirstColourFillsTheSwatch)
{
    if (!gui::testing::startWx())
        GTEST_SKIP() << "no display";
    // The colours are ARGB: 0xFF8B4513 splits into red 0x8B = 139, green 0x45 = 69 and blue 0x13 =
    // 19, the values expected below.
    const gui::CColorMenu menu = gui::makeColourMenu(10000, {"Без покраски", "Орех"}, {0xFFFFFFFF, 0xFF8B4513});
    const wxImage swatch = gui::swatchBitmap(menu.items()[4].swatch()).ConvertToImage();
    // The middle pixel is sampled, away from whatever the swatch has at its edges.
    const int x = swatch.GetWidth() / 2;
    const int y = swatch.GetHeight() / 2;
    EXPECT_EQ(139, swatch.GetRed(x, y));
    EXPECT_EQ(69, swatch.GetGreen(x, y));
    EXPECT_EQ(19, swatch.GetBlue(x, y));
}

}  // namespace
