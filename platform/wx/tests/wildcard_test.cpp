/*
 * Checks two text conversions used with wx: a filter made of labels and patterns between bars must
 * lose its closing double bar, and UTF-8 text must come back unchanged.
 */
#include "platform/wx/wx_ui.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include <string>
#include <vector>

namespace {

TEST(WxWildcard, WindowsFilterBecomesWxPairs) {
    struct Case {
        std::string filter;
        wxString wildcard;
    };
    // An empty filter and a bare terminator must both give wx's default wildcard.
    const std::vector<Case> cases = {
        {"Tarvel Project|*.tvp||", "Tarvel Project|*.tvp"},
        {"DXF|*.dxf|Все файлы|*.*||", wxString::FromUTF8("DXF|*.dxf|Все файлы|*.*")},
        {"", wxFileSelectorDefaultWildcardStr},
        {"||", wxFileSelectorDefaultWildcardStr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.wildcard, platform::toWxWildcard(c.filter)) << c.filter;
}

TEST(WxWildcard, Utf8SurvivesTheRoundTrip) {
    const std::string text = "Введите название чертежа";
    EXPECT_EQ(text, platform::toUtf8(platform::fromUtf8(text)));
}

}  // namespace
