/*
 * Pins both directions between numbers and text. numberToString must write a fixed count of
 * decimals with a point, whatever the C or C++ locale says; readNumberText must accept plain
 * decimal notation and nothing else. The two locale tests change process-wide state, so each saves
 * the old locale first and puts it back once its checks are done.
 */
#include "geometry/values/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <optional>
#include <string>
#include <vector>

namespace {

using View2D::Service::numberToString;

TEST(NumberToString, RoundsTiesDownAndWritesFixedDecimals)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // A tie goes to the lower neighbour, so 2.5 gives 2 but -2.5 gives -3. A negative value that
    // rounds to zero loses its minus sign: -0.0004 at three decimals is 0.000.
    for (const Case& c : std::vector<Case>{{1234.4, 0, "1234"},
                                           {1234.6, 0, "1235"},
                                           {2.5, 0, "2"},
                                           {-2.5, 0, "-3"},
                                           {12.5, 2, "12.50"},
                                           {7, 1, "7.0"},
                                           {0, 0, "0"},
                                           {-0.25, 0, "0"},
                                           {-0.0, 0, "0"},
                                           {-0.0004, 3, "0.000"},
                                           {0.125, 2, "0.12"},
                                           {123456789, 0, "123456789"},
                                           {1e15, 0, "1000000000000000"},
                                           {3.14159, 3, "3.142"}})
        EXPECT_EQ(numberToString(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(NumberToString, KeepsThePointUnderACommaLocale)
{
    // The text is copied because a later setlocale call may overwrite the buffer the pointer
    // refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    // Locale names differ between systems, so the first one that is installed is used.
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU", "de_DE"}) {
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    }
    if (switched) {
        // The locale really writes a comma, so the check below means something.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.2f", 3.25);
        EXPECT_EQ(std::string(probe), "3,25");
    }
    EXPECT_EQ(numberToString(3.25, 2), "3.25");
    EXPECT_EQ(numberToString(1234567, 0), "1234567");
    // Must come before the skip below, which returns from the test and would leave the locale
    // switched.
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched)
        GTEST_SKIP() << "no comma-decimal locale installed";
}

// Digits grouped by three with a space and a comma for the point.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    // A byte of value three, not the character '3': each entry is a group's size, and the last one
    // repeats.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberToString, IgnoresACommaDecimalGlobalLocale)
{
    // The locale takes ownership of the facet, so nothing deletes it here. The call returns the
    // previous global locale for the restore.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(numberToString(3.25, 2), "3.25");
    EXPECT_EQ(numberToString(123456789, 0), "123456789");
    std::locale::global(saved);
}

TEST(NumberToString, ClampsTheDecimals)
{
    // Fewer than zero decimals count as zero, and the tie 1.5 then goes down to 1; more than nine
    // are cut to nine.
    EXPECT_EQ(numberToString(1.5, -3), "1");
    EXPECT_EQ(numberToString(0.5, 12), "0.500000000");
}

}  // namespace

TEST(ReadNumberText, TakesDigitsWithOnePointOrCommaAndNothingElse)
{
    using View2D::Service::readNumberText;
    struct Case {
        const char* text;
        bool signedAllowed;
        std::optional<double> value;
    };
    // Blanks around the number are accepted, blanks inside it are not. Exponents, hexadecimal, inf
    // and nan are refused, though the C library's strtod would take them. Without the sign
    // permission -5 fails and 5 still passes.
    const Case cases[] = {
        {"2500", true, 2500.0}, {"1,5", true, 1.5},      {" 12 ", true, 12.0},   {"-5", true, -5.0},
        {"+7", true, 7.0},      {".5", true, 0.5},       {"5.", true, 5.0},      {"-5", false, std::nullopt},
        {"5", false, 5.0},      {"abc", true, std::nullopt}, {"3o00", true, std::nullopt},
        {"-5x", true, std::nullopt}, {"", true, std::nullopt}, {"   ", true, std::nullopt},
        {"1e3", true, std::nullopt}, {"1.2.3", true, std::nullopt}, {"1,2.3", true, std::nullopt},
        {"-", true, std::nullopt},   {".", true, std::nullopt},     {"0x10", true, std::nullopt},
        {"inf", true, std::nullopt}, {"nan", true, std::nullopt},   {"1 000", true, std::nullopt},
        {"--5", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value, readNumberText(c.text, c.signedAllowed));
    }
    // 1e400 is beyond the largest double, about 1.8e308, and must give no value instead of
    // infinity.
    EXPECT_EQ(std::nullopt, readNumberText("1" + std::string(400, '0')));
}
