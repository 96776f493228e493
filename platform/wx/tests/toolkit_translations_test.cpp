#include "platform/wx/toolkit_translations.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <cstdio>
#include <string>

namespace {

TEST(ToolkitTranslations, ButtonsSpeakRussianAndNumbersKeepTheirPoint) {
    // The catalog is looked up through the application's standard paths:
    // the one another test of the program started, else one of its own
    // (whose end would take the other's application with it).
    std::optional<wxInitializer> toolkit;
    if (!wxTheApp)
        toolkit.emplace();
    ASSERT_TRUE(!toolkit || toolkit->IsOk());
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

// GTK's own texts follow the desktop's locale; numbers keep their point.
TEST(ToolkitTranslations, TheDesktopsLocaleSpeaksForGtkButNotForNumbers) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* environment = std::getenv("LC_ALL");
    const std::string kept = environment ? environment : "";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    platform::takeDesktopLocale();
    const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
    const std::string name = dgettext("gtk30", "Other Locations");
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 1.5);
    const double read = std::strtod("2.5", nullptr);
    const std::string point = std::localeconv()->decimal_point;
    if (environment)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
    std::setlocale(LC_ALL, before.c_str());
    if (messages.rfind("ru_RU", 0) != 0)
        GTEST_SKIP() << "no ru_RU.UTF-8 locale here (locales-all)";
    EXPECT_EQ(name, "Другие места");
    EXPECT_EQ(std::string(number), "1.5");
    EXPECT_DOUBLE_EQ(read, 2.5);
    EXPECT_EQ(point, ".");
}

}  // namespace
