#include <gtest/gtest.h>

#include "report/output/cp1251.h"

namespace {

using logic_model::report::utf8Length;
using logic_model::report::utf8ToCp1251;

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

}  // namespace
