// What the status bar says after a command that ends without a window of its
// own: the sheets a file got, the pages a printer got, what the cutting
// optimisation cut, the reports F9 made, where a file went; each count with
// its noun in the form Russian asks for, each path short enough for the pane.
#include <gtest/gtest.h>

#include <string>

#include "report/output/printer_output.h"
#include "ui/counted_text.h"
#include "ui/commands/document_commands.h"
#include "ui/commands/report_files.h"
#include "ui/common/shortened_path.h"

namespace {

// The last digit picks the form: 1 takes "лист", 2 to 4 take "листа", the rest "листов". Counts
// ending in 11 to 14 are the exception and take "листов", so 101 gives "лист" but 111 gives
// "листов".
TEST(CountedText, TheNounTakesTheFormOfItsCount) {
    const std::pair<long, const char*> cases[] = {
        {0, "0 листов"},   {1, "1 лист"},     {2, "2 листа"},     {4, "4 листа"},    {5, "5 листов"},
        {11, "11 листов"}, {12, "12 листов"}, {14, "14 листов"}, {21, "21 лист"},   {22, "22 листа"},
        {25, "25 листов"}, {101, "101 лист"}, {111, "111 листов"}, {112, "112 листов"}, {1003, "1003 листа"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(text, gui::counted(count, "лист", "листа", "листов")) << count;
}

// The verb agrees with the count too: "Сохранен" for 1 and 21, "Сохранено" for 3 and 12. A bare
// file name gets no ellipsis, as no folder was dropped.
TEST(StatusMessages, ASavedFileNamesItsSheetsAndWhereTheyWent) {
    EXPECT_EQ("Сохранено 12 листов в …/дом.pdf", gui::savedSheetsMessage(12, "/home/мастер/проекты/дом.pdf"));
    EXPECT_EQ("Сохранен 1 лист в …/дом.pdf", gui::savedSheetsMessage(1, "/дом/дом.pdf"));
    EXPECT_EQ("Сохранено 3 листа в …/дом.dxf", gui::savedSheetsMessage(3, "/дом/дом.dxf"));
    EXPECT_EQ("Сохранен 21 лист в отчет.pdf", gui::savedSheetsMessage(21, "отчет.pdf"));
}

TEST(ShortenedPath, ALongPathKeepsItsNameAndTheLastFoldersThatFit) {
    struct Case {
        const char* path;
        std::size_t letters;
        const char* shown;
    };
    // The limit counts letters, not bytes, and includes the ellipsis and its slash. The first path
    // has 20 letters, so it stays whole at 20 and is cut at 19; "…/мастер/дом.tvp" has 16, so at
    // 15 the folder goes as well.
    const Case cases[] = {
        {"/home/мастер/дом.tvp", 50, "/home/мастер/дом.tvp"},
        {"/home/мастер/дом.tvp", 20, "/home/мастер/дом.tvp"},
        {"/home/мастер/дом.tvp", 19, "…/мастер/дом.tvp"},
        {"/home/мастер/дом.tvp", 16, "…/мастер/дом.tvp"},
        {"/home/мастер/дом.tvp", 15, "…/дом.tvp"},
        // The name stays whole however long.
        {"/home/мастер/дом.tvp", 3, "…/дом.tvp"},
        {"дом.tvp", 3, "дом.tvp"},
        {"проекты/2024/дом.tvp", 14, "…/2024/дом.tvp"},
        {"проекты/2024/дом.tvp", 13, "…/дом.tvp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, gui::shortenedPath(c.path, c.letters)) << c.path << " " << c.letters;
}

// Each noun follows its own count, while the verb follows the reports: 22 and 43 give "отчёта" and
// "листа" after "Создано". Zero reports get a sentence without numbers.
TEST(StatusMessages, F9NamesTheReportsAndSheetsItMade) {
    EXPECT_EQ("Создано 56 отчётов, 112 листов", gui::madeReportsMessage({56, 112}));
    EXPECT_EQ("Создан 1 отчёт, 1 лист", gui::madeReportsMessage({1, 1}));
    EXPECT_EQ("Создано 22 отчёта, 43 листа", gui::madeReportsMessage({22, 43}));
    EXPECT_EQ("Создан 21 отчёт, 21 лист", gui::madeReportsMessage({21, 21}));
    EXPECT_EQ("Отчёты не созданы", gui::madeReportsMessage({0, 0}));
}

// Zero sheets give the reason instead of a count. The machine job's path is shown in full here,
// unlike the saved sheets' path.
TEST(StatusMessages, RowSheetsAndTheMachineJobSayWhatWasMadeAndWhere) {
    EXPECT_EQ("Создано 3 листа спецификации по рядам", gui::rowSheetsMessage(3));
    EXPECT_EQ("Создан 1 лист спецификации по рядам", gui::rowSheetsMessage(1));
    EXPECT_EQ("Спецификация по рядам не создана: в стенах нет рядов", gui::rowSheetsMessage(0));
    EXPECT_EQ("Данные для станка записаны в /дом/дом.txt", gui::machineJobMessage("/дом/дом.txt"));
}

// The PDF file decides the wording: once it is set, the message names the file even though the
// printer's name is still there. The printer's wording puts the number after a colon, so its noun
// never changes.
TEST(StatusMessages, APrintRunNamesItsPrinterOrItsFile) {
    logic_model::report::PrintRequest request;
    request.printer = "Office";
    request.pagesSent = 5;
    EXPECT_EQ("На принтер \"Office\" отправлено листов: 5.", gui::printedMessage(request));
    request.pdfFile = "/дом/печать.pdf";
    EXPECT_EQ("Сохранено 5 листов в …/печать.pdf", gui::printedMessage(request));
}

TEST(StatusMessages, TheCuttingOptimisationTellsWhatItCutOrWhyNothing) {
    struct Case {
        logic_model::report::CuttingMapsSummary summary;
        const char* message;
    };
    // The numbers are parts cut, blanks used, cutting maps and parts left out. After "из" the
    // blanks take the genitive, so 1 and 21 give "заготовки" and 20 gives "заготовок". Parts left
    // out add a second sentence when something was cut; when nothing was, they choose between the
    // two refusals: 12 points to the blank lengths, 0 says there were no parts of the marked
    // kinds.
    const Case cases[] = {
        {{84, 20, 6, 0}, "Раскрой выполнен: 84 детали из 20 заготовок, 6 карт раскроя."},
        {{1, 1, 1, 0}, "Раскрой выполнен: 1 деталь из 1 заготовки, 1 карта раскроя."},
        {{25, 21, 2, 3}, "Раскрой выполнен: 25 деталей из 21 заготовки, 2 карты раскроя. Не вошли в оптимизацию: 3 детали."},
        {{0, 0, 0, 12}, "Раскрой не выполнен: 12 деталей не вошли в оптимизацию, проверьте длины заготовок."},
        {{0, 0, 0, 0}, "Раскрой не выполнен: в проекте нет деталей тех видов, что отмечены для оптимизации."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message, gui::cuttingMessage(c.summary));
}

}  // namespace
