#include "platform/headless_ui.h"
#include "platform/input_box.h"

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
    ui->answerInput("-3");
    EXPECT_FALSE(InputBox::askNumber("Введите угол скатов крыши", &value, false));  // unsigned: asked again, cancelled
    EXPECT_EQ("7", value);
}

}  // namespace
