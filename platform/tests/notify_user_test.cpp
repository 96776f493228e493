/*
 * Checks what message boxes return, with a scripted backend in place of a window. Three situations
 * are kept apart: a scripted answer, an empty script, which takes the first button, and a box that
 * could not be shown, which gives the fallback of its kind. An answer the box has no button for is
 * treated like the last. The same rules are checked for a box with a title and for a question with
 * its own button labels.
 */
#include "platform/surface/headless_ui.h"
#include "platform/surface/notify_user.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = MessageType::MessageTypesEnum;
using Answer = MessageResult::MessageResultsEnum;

// One row of the table shared by the tests for an empty script and for a failed box. The answers
// differ where the first button means agreement: a Yes/No box gives Yes in the first test and No
// in the second.
struct KindCase {
    Kind kind;
    Answer unanswered;  // an empty script takes the first button
    Answer unshown;     // the box could not be shown
};

// The last two rows are no kinds at all, one just past AbortRetryIgnore, which is 4, and one below
// zero. Both are handled as an Ok box.
const std::vector<KindCase> kindCases = {
    {MessageType::Ok, MessageResult::Ok, MessageResult::Ok},
    {MessageType::OkCancel, MessageResult::Ok, MessageResult::Cancel},
    {MessageType::YesNo, MessageResult::Yes, MessageResult::No},
    {MessageType::YesNoCancel, MessageResult::Yes, MessageResult::Cancel},
    {MessageType::AbortRetryIgnore, MessageResult::Abort, MessageResult::Abort},
    {static_cast<Kind>(5), MessageResult::Ok, MessageResult::Ok},
    {static_cast<Kind>(-1), MessageResult::Ok, MessageResult::Ok},
};

// Pins the numbers, so reordering or inserting an enumerator fails here. They are not the Windows
// constants, where a Yes/No box is 4 and the Ok answer is 1, so the two sets cannot be mixed.
TEST(NotifyUser, EnumerationValuesAreTheProgramsOwn) {
    EXPECT_EQ(0, MessageType::Ok);
    EXPECT_EQ(1, MessageType::OkCancel);
    EXPECT_EQ(2, MessageType::YesNo);
    EXPECT_EQ(3, MessageType::YesNoCancel);
    EXPECT_EQ(4, MessageType::AbortRetryIgnore);
    EXPECT_EQ(0, MessageResult::Ok);
    EXPECT_EQ(1, MessageResult::Cancel);
    EXPECT_EQ(2, MessageResult::Yes);
    EXPECT_EQ(3, MessageResult::No);
    EXPECT_EQ(4, MessageResult::Abort);
    EXPECT_EQ(5, MessageResult::Retry);
    EXPECT_EQ(6, MessageResult::Ignore);
}

TEST(NotifyUser, UnscriptedBoxTakesItsFirstButton) {
    for (const KindCase& c : kindCases) {
        platform::HeadlessUiScope ui;
        EXPECT_EQ(c.unanswered, NotifyUser::Message("?", c.kind)) << "kind " << c.kind;
    }
}

TEST(NotifyUser, BoxThatCannotBeShownNeverReadsAsConsent) {
    for (const KindCase& c : kindCases) {
        platform::HeadlessUiScope ui;
        ui->failMessage();
        EXPECT_EQ(c.unshown, NotifyUser::Message("?", c.kind)) << "kind " << c.kind;
    }
}

TEST(NotifyUser, AnswerTheBoxDoesNotOfferCountsAsUnshown) {
    platform::HeadlessUiScope ui;
    // Yes is no button of an Ok box, and Cancel none of a Yes/No box. Each unsuitable answer is
    // still used up, so the second call meets the Cancel and falls back to No.
    ui->answerMessage(MessageResult::Yes);
    ui->answerMessage(MessageResult::Cancel);
    EXPECT_EQ(MessageResult::Ok, NotifyUser::Message("notice", MessageType::Ok));
    EXPECT_EQ(MessageResult::No, NotifyUser::Message("question", MessageType::YesNo));
}

TEST(NotifyUser, ScriptedAnswersAreReturnedInOrder) {
    struct Case {
        Kind kind;
        Answer answer;
    };
    const std::vector<Case> cases = {
        {MessageType::Ok, MessageResult::Ok},
        {MessageType::OkCancel, MessageResult::Cancel},
        {MessageType::YesNo, MessageResult::Yes},
        {MessageType::YesNo, MessageResult::No},
        {MessageType::YesNoCancel, MessageResult::Cancel},
        {MessageType::AbortRetryIgnore, MessageResult::Retry},
        {MessageType::AbortRetryIgnore, MessageResult::Ignore},
    };
    platform::HeadlessUiScope ui;
    // All seven answers are queued before the first box opens, so they match only if the script is
    // used first in, first out.
    for (const Case& c : cases)
        ui->answerMessage(c.answer);
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, NotifyUser::Message("?", c.kind)) << "kind " << c.kind;
}

TEST(NotifyUser, EveryMessageIsRecordedWithItsKind) {
    platform::HeadlessUiScope ui;
    NotifyUser::Message("Длина столба должна быть больше 100", MessageType::Ok);
    NotifyUser::Message("Сохранить изменения?", MessageType::YesNoCancel);
    NotifyUser::Message("odd", static_cast<Kind>(9));

    ASSERT_EQ(3u, ui->messages().size());
    EXPECT_EQ("Длина столба должна быть больше 100", ui->messages()[0].text);
    EXPECT_EQ(MessageType::Ok, ui->messages()[0].kind);
    EXPECT_EQ("Сохранить изменения?", ui->messages()[1].text);
    EXPECT_EQ(MessageType::YesNoCancel, ui->messages()[1].kind);
    EXPECT_EQ(MessageType::Ok, ui->messages()[2].kind);  // shown as an OK box
}

TEST(NotifyUser, ScopeRestoresThePreviousBackend) {
    platform::HeadlessUiScope outer;
    {
        // The inner scope takes over as backend until its closing brace, then the outer one is in
        // force again. Its message must not turn up in the outer record, which therefore holds one
        // entry.
        platform::HeadlessUiScope inner;
        NotifyUser::Message("inner", MessageType::Ok);
        EXPECT_EQ(1u, inner->messages().size());
    }
    NotifyUser::Message("outer", MessageType::Ok);
    ASSERT_EQ(1u, outer->messages().size());
    EXPECT_EQ("outer", outer->messages()[0].text);
}

}  // namespace

namespace {

TEST(NotifyUser, TitledBoxCarriesItsTitleAndTheSameAnswerRules) {
    platform::HeadlessUiScope ui;
    ui->answerMessage(MessageResult::No);
    ui->answerMessage(MessageResult::Ok);  // not a button of a Yes/No box
    // Two equal questions with the same result for different reasons: the first No was scripted,
    // the second is the fallback for the Ok.
    EXPECT_EQ(MessageResult::No, NotifyUser::Message("Продолжить?", MessageType::YesNo, "Внимание"));
    EXPECT_EQ(MessageResult::No, NotifyUser::Message("Продолжить?", MessageType::YesNo, "Внимание"));
    NotifyUser::Message("plain", MessageType::Ok);

    ASSERT_EQ(3u, ui->messages().size());
    EXPECT_EQ("Внимание", ui->messages()[0].title);
    EXPECT_EQ(MessageType::YesNo, ui->messages()[0].kind);
    // A box called without a title is shown under the program's name.
    EXPECT_EQ("Tarvel", ui->messages()[2].title);
}

}  // namespace

namespace {

// The three-button question: its labels reach the box, Return (an empty
// script) answers Yes, and what is no answer of it is Cancel.
TEST(NotifyUser, LabelledQuestionAnswersYesNoOrCancel) {
    const ButtonLabels labels{"Сохранить", "Не сохранять", "Отмена"};
    // The two fields describe three situations: an answer queued, a failure queued (script set, no
    // answer) and nothing queued (script not set).
    struct Case {
        std::optional<Answer> scripted;  // nothing: the box cannot be shown
        bool script;
        Answer answer;
    };
    // The last two rows both lack an answer but end differently: a box that fails gives Cancel, an
    // empty script gives Yes.
    const std::vector<Case> cases = {
        {MessageResult::Yes, true, MessageResult::Yes},       {MessageResult::No, true, MessageResult::No},
        {MessageResult::Cancel, true, MessageResult::Cancel}, {MessageResult::Ok, true, MessageResult::Cancel},
        {std::nullopt, true, MessageResult::Cancel},          {std::nullopt, false, MessageResult::Yes},
    };
    for (const Case& c : cases) {
        platform::HeadlessUiScope ui;
        if (c.script && c.scripted)
            ui->answerMessage(*c.scripted);
        else if (c.script)
            ui->failMessage();
        EXPECT_EQ(c.answer, NotifyUser::Ask("Сохранить изменения в проекте «дом.tvp»?", labels));
        ASSERT_EQ(1u, ui->messages().size());
        // The question is passed on as a Yes/No/Cancel box, its labels in that same order, so a
        // label in the wrong place would change what a button means.
        EXPECT_EQ(MessageType::YesNoCancel, ui->messages()[0].kind);
        EXPECT_EQ((std::vector<std::string>{"Сохранить", "Не сохранять", "Отмена"}), ui->messages()[0].buttons);
    }
}

}  // namespace
