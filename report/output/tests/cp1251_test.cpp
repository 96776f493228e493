#include <gtest/gtest.h>

#include "report/output/cp1251.h"

namespace {

using logic_model::report::utf8Length;
using logic_model::report::utf8ToCp1251;
using logic_model::report::utf8ToCp1251Escaped;

TEST(Cp1251, CyrillicAndSignsMapOthersAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1251("Ab1"), "Ab1");
    EXPECT_EQ(utf8ToCp1251("АЯая"), "\xC0\xDF\xE0\xFF");
    EXPECT_EQ(utf8ToCp1251("Ёё№—"), "\xA8\xB8\xB9\x97");
    EXPECT_EQ(utf8ToCp1251("✓€"), "?\x88");
    EXPECT_EQ(utf8ToCp1251("a\xFF" "b"), "a?b");     // not a lead byte
    EXPECT_EQ(utf8ToCp1251("a\xD0"), "a?");          // cut short
    EXPECT_EQ(utf8ToCp1251("\xC0\xAF"), "??");       // overlong "/"
    EXPECT_EQ(utf8Length("План"), 4u);
    EXPECT_EQ(utf8Length("a\xFF"), 2u);
}

TEST(Cp1251, TheDrawingsEscapeWhatTheCodePageLacks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Брус 150 × 200", "\xC1\xF0\xF3\xF1 150 \\U+00D7 200"},
        {"Ø160, 12 м², №1 — …", "\\U+00D8" "160, 12 \xEC\\U+00B2, \xB9" "1 \x97 \x85"},
        {"⌀ ✓", "\\U+2300 \\U+2713"},
        {"\xF0\x9D\x84\x9E", "\\U+FFFD"},  // beyond the escapes' 16 bits
        {"a\nb\tc", "a b c"},                  // a line end would end the file's line
        {"a\xFF" "?", "a??"},                   // a malformed byte, a question mark
    };
    for (const auto& [typed, written] : cases)
        EXPECT_EQ(utf8ToCp1251Escaped(typed), written) << typed;
}

}  // namespace
