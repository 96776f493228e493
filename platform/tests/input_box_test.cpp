/*
 * Checks the text box and its number questions against a scripted backend. Each test queues
 * answers, calls ask or askNumber, then looks at the value and at the recorded boxes and messages.
 * A cancelled box leaves the caller's value alone, and a box that finds no answer left counts as
 * cancelled. A refused number brings a message and then the box again, so a test has to queue
 * enough answers or let the empty script end the loop.
 */
#include "platform/surface/headless_ui.h"
#include "platform/surface/input_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct InputCase {
    const char* name;
    std::optional<std::string> typed;  // nothing: the box was cancelled
    bool confirmed;
    std::string valueAfter;
};

TEST(InputBox, OkWritesBackAndCancelKeepsTheValue) {
    // An empty text is an answer of its own: OK on a cleared field writes the empty string back,
    // while only a missing answer means cancel.
    const std::vector<InputCase> cases = {
        {"ok with new text", std::string("Фасад"), true, "Фасад"},
        {"ok after clearing", std::string(), true, ""},
        {"cancel after editing", std::nullopt, false, "План 1"},
    };
    for (const InputCase& c : cases) {
        platform::HeadlessUiScope ui;
        if (c.typed)
            ui->answerInput(*c.typed);
        else
            ui->cancelInput();
        std::string value = "План 1";
        EXPECT_EQ(c.confirmed, InputBox::ask("Введите название чертежа", &value)) << c.name;
        EXPECT_EQ(c.valueAfter, value) << c.name;
    }
}

TEST(InputBox, ShowsCaptionAndCurrentValue) {
    platform::HeadlessUiScope ui;
    std::string value = "3000";
    InputBox::ask("Введите длину стены", &value);
    ASSERT_EQ(1u, ui->inputs().size());
    EXPECT_EQ("Введите длину стены", ui->inputs()[0].caption);
    EXPECT_EQ("3000", ui->inputs()[0].value);
}

TEST(InputBox, UnscriptedBoxIsCancelled) {
    platform::HeadlessUiScope ui;
    std::string value = "keep";
    EXPECT_FALSE(InputBox::ask("Введите название", &value));
    EXPECT_EQ("keep", value);
}

TEST(InputBox, NullValueIsRefusedWithoutAsking) {
    platform::HeadlessUiScope ui;
    // With an answer waiting, the refusal can only come from the null pointer and not from an
    // empty script.
    ui->answerInput("x");
    EXPECT_FALSE(InputBox::ask("Введите название", nullptr));
    EXPECT_TRUE(ui->inputs().empty());
}

TEST(InputBox, ANumberQuestionAsksAgainUntilANumberComes) {
    platform::HeadlessUiScope ui;
    ui->answerInput("3o00");
    ui->answerInput("-5x");
    ui->answerInput(" 2,5 ");
    std::string value = "0";
    EXPECT_TRUE(InputBox::askNumber("Введите смещение", &value));
    // The text is written back as typed, spaces and decimal comma included, so a caller that
    // converts it has to cope with both.
    EXPECT_EQ(" 2,5 ", value);
    ASSERT_EQ(3u, ui->inputs().size());
    EXPECT_EQ("0", ui->inputs()[0].value);
    EXPECT_EQ("3o00", ui->inputs()[1].value);  // the refused answer offered again
    EXPECT_EQ("-5x", ui->inputs()[2].value);
    ASSERT_EQ(2u, ui->messages().size());
    EXPECT_EQ("Введите число.", ui->messages()[0].text);
    EXPECT_EQ("Введите число.", ui->messages()[1].text);
}

TEST(InputBox, ANumberQuestionCancelledKeepsTheValue) {
    platform::HeadlessUiScope ui;
    ui->answerInput("abc");
    ui->cancelInput();
    std::string value = "7";
    EXPECT_FALSE(InputBox::askNumber("Введите угол скатов крыши", &value));
    EXPECT_EQ("7", value);
    // Only this answer is queued. Once it is refused, the next box finds the script empty, and
    // that ends the question.
    ui->answerInput("-3");
    EXPECT_FALSE(InputBox::askNumber("Введите угол скатов крыши", &value, false));  // unsigned: asked again, cancelled
    EXPECT_EQ("7", value);
}

TEST(InputBox, ARangedQuestionTakesOnlyANumberOfItsRange) {
    struct Case {
        std::string typed;
        std::optional<double> number;  // none: refused with the message, then cancelled
        std::string message;
    };
    const std::string outside = "Введите число от 0 до 80.";
    // A text that is no number is told the whole numbers asked.
    const std::string whole = "Введите целое число от 0 до 80.";
    // Digits alone are a number however many there are, so twenty nines and 1e299, which a double
    // still holds, get the range message. Letters, an empty text and "12.5" get the one about
    // whole numbers. "-0" passes because it equals 0.
    const Case cases[] = {
        {"12", 12.0, ""},
        {"3o00", std::nullopt, whole},
        {"6o0", std::nullopt, whole},
        {"99999999999999999999", std::nullopt, outside},
        {"1" + std::string(299, '0'), std::nullopt, outside},
        {"-0", 0.0, ""},
        {"", std::nullopt, whole},
        {"12.5", std::nullopt, whole},
    };
    // The limits are 0 and 80; the last value asks for whole numbers, which is why "12.5" is
    // refused although it lies between them.
    const View2D::Service::NumberRange angle{0.0, 80.0, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::HeadlessUiScope ui;
        ui->answerInput(c.typed);
        // Used only after a refusal, to end the repeated question; after an accepted number it
        // stays unused and goes with the scope.
        ui->cancelInput();
        EXPECT_EQ(c.number, InputBox::askNumber("Введите угол скатов крыши", "0", angle));
        if (c.number) {
            EXPECT_TRUE(ui->messages().empty());
            continue;
        }
        ASSERT_EQ(1u, ui->messages().size());
        EXPECT_EQ(c.message, ui->messages()[0].text);
        ASSERT_EQ(2u, ui->inputs().size());
        EXPECT_EQ(c.typed, ui->inputs()[1].value);  // the refused answer offered again
    }
}

}  // namespace
