#include "platform/wx/toolkit_translations.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

TEST(ToolkitTranslations, ButtonsSpeakRussianAndNumbersKeepTheirPoint) {
    // The catalog is looked up through the application's standard paths.
    const wxInitializer toolkit;
    ASSERT_TRUE(toolkit.IsOk());
    ASSERT_TRUE(platform::installRussianToolkitTexts());
    EXPECT_EQ(wxGetTranslation("&Yes").utf8_string(), "&Да");
    EXPECT_EQ(wxGetTranslation("Cancel").utf8_string(), "Отмена");
    EXPECT_EQ(wxGetTranslation("&Save").utf8_string(), "&Сохранить");
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 1.5);
    EXPECT_EQ(std::string(number), "1.5");
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ".");
    wxTranslations::Set(nullptr);
}

}  // namespace
