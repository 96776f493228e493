/*
 * Pins how typed text is judged against a number range. A range has a lower end, an upper end and
 * a flag for whole numbers. problem() gives the message for the user, empty when the text is
 * accepted, and read() gives the number or nothing; check() puts each text to both, so the two
 * answers must agree. The list test asks the same pair of questions about several numbers in one
 * text.
 */
#include "geometry/values/number_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using View2D::Service::NumberRange;

// This is 1e299, which still fits a double, so a bounded range refuses it for its size and not as
// unreadable.
const std::string kThreeHundredDigits = "1" + std::string(299, '0');

struct Case {
    std::string text;
    std::optional<double> value;  // none: refused with the message below
    std::string message;
};

void check(const NumberRange& range, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(range.problem(c.text), c.message);
        EXPECT_EQ(range.read(c.text), c.value);
    }
}

TEST(NumberRange, AWholeRangeTakesWholeNumbersInsideItAsksAFractionOrATextForAWholeOneAndNamesItsEndsOtherwise)
{
    const NumberRange angle{0.0, 80.0, true};
    const std::string outside = "Введите число от 0 до 80.";
    const std::string whole = "Введите целое число от 0 до 80.";
    // The ends are tested before wholeness: 80.5 is told the range, while 12,5 lies inside it and
    // is asked for a whole number. Text that cannot be read gets the whole-number message too.
    check(angle, {{"12", 12.0, ""},
                  {"3o00", std::nullopt, whole},
                  {"6o0", std::nullopt, whole},
                  {"99999999999999999999", std::nullopt, outside},
                  {kThreeHundredDigits, std::nullopt, outside},
                  {"-0", 0.0, ""},
                  {"", std::nullopt, whole},
                  {"0", 0.0, ""},
                  {"80", 80.0, ""},
                  {"81", std::nullopt, outside},
                  {"-1", std::nullopt, outside},
                  {"12,5", std::nullopt, whole},
                  {"80.5", std::nullopt, outside},
                  {" 30°", std::nullopt, whole}});
}

TEST(NumberRange, TheWidestRangeTakesEveryNumberTheReaderReads)
{
    check(NumberRange(), {{"12", 12.0, ""},
                          {"3o00", std::nullopt, "Введите число."},
                          {"6o0", std::nullopt, "Введите число."},
                          {"99999999999999999999", 1e20, ""},
                          {kThreeHundredDigits, 1e299, ""},
                          {"-0", 0.0, ""},
                          {"", std::nullopt, "Введите число."},
                          {"2,5", 2.5, ""}});
}

TEST(NumberRange, ATypedMinusZeroIsPlainZero)
{
    const std::optional<double> zero = NumberRange().read("-0");
    ASSERT_TRUE(zero);
    // 0.0 == -0.0 holds, so the tables above cannot tell the two apart; the sign bit can.
    EXPECT_FALSE(std::signbit(*zero));
}

TEST(NumberRange, FractionalEndsAreWrittenWithOneDecimal)
{
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ((NumberRange{0.5, 2.5, false}.message()), "Введите число от 0.5 до 2.5.");
}

TEST(NumberRange, ATextThatIsNoNumberIsToldTheEndsWhereTheRangeHasThem)
{
    EXPECT_EQ((NumberRange{0.5, 2.5, false}.problem("abc")), "Введите число от 0.5 до 2.5.");
    // Whole ends are written without a decimal even when the range takes fractions. Exponent
    // notation does not count as a number.
    EXPECT_EQ((NumberRange{-1000.0, 10000.0, false}.problem("1e3")), "Введите число от -1000 до 10000.");
    // Without an upper end there is no range to name.
    EXPECT_EQ((NumberRange{0.0, std::numeric_limits<double>::max(), false}.problem("1e3")), "Введите число.");
}

TEST(NumberList, EveryPieceMustBeANumberOfTheRange)
{
    using View2D::Service::numberListProblem;
    using View2D::Service::readNumberList;
    const NumberRange course{1.0, 1000.0, true};
    const std::string outside = "Введите число от 1 до 1000.";
    const std::string whole = "Введите целое число от 1 до 1000.";
    struct ListCase {
        std::string text;
        std::optional<std::vector<double>> numbers;
        std::string message;
    };
    // Here a comma separates numbers, so 1;2,5 holds three of them, whereas a single number reads
    // it as the decimal mark. One closing semicolon is allowed; an empty piece at the front or in
    // the middle is refused.
    const ListCase cases[] = {
        {"12", std::vector<double>{12}, ""},
        {"1;2,5", std::vector<double>{1, 2, 5}, ""},
        {" 10 ; 20 ", std::vector<double>{10, 20}, ""},
        {"10;20;", std::vector<double>{10, 20}, ""},
        {"", std::vector<double>{}, ""},
        {"3o00", std::nullopt, whole},
        {"10;6o0", std::nullopt, whole},
        {"10;;20", std::nullopt, whole},
        {";10", std::nullopt, whole},
        {"99999999999999999999", std::nullopt, outside},
        {kThreeHundredDigits, std::nullopt, outside},
        {"-0", std::nullopt, outside},
        {"0;10", std::nullopt, outside},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberListProblem(c.text, course), c.message);
        // Empty text gives an empty list, which is not the same as no list: the first is accepted,
        // the second refused.
        EXPECT_EQ(readNumberList(c.text, course), c.numbers);
    }
}

}  // namespace
