// What the status bar says after a command that ends without a window of its
// own: the sheets a file got, the pages a printer got, what the cutting
// optimisation cut; each count with its noun in the form Russian asks for.
#include <gtest/gtest.h>

#include <string>

#include "report/output/printer_output.h"
#include "ui/counted_text.h"
#include "ui/commands/document_commands.h"
#include "ui/commands/report_files.h"

namespace {

TEST(CountedText, TheNounTakesTheFormOfItsCount) {
    const std::pair<long, const char*> cases[] = {
        {0, "0 листов"},   {1, "1 лист"},     {2, "2 листа"},     {4, "4 листа"},    {5, "5 листов"},
        {11, "11 листов"}, {12, "12 листов"}, {14, "14 листов"}, {21, "21 лист"},   {22, "22 листа"},
        {25, "25 листов"}, {101, "101 лист"}, {111, "111 листов"}, {112, "112 листов"}, {1003, "1003 листа"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(text, gui::counted(count, "лист", "листа", "листов")) << count;
}

TEST(StatusMessages, ASavedFileNamesItsSheetsAndWhereTheyWent) {
    EXPECT_EQ("Сохранено 12 листов в …/дом.pdf", gui::savedSheetsMessage(12, "/home/мастер/проекты/дом.pdf"));
    EXPECT_EQ("Сохранен 1 лист в …/дом.pdf", gui::savedSheetsMessage(1, "/дом/дом.pdf"));
    EXPECT_EQ("Сохранено 3 листа в …/дом.dxf", gui::savedSheetsMessage(3, "/дом/дом.dxf"));
    EXPECT_EQ("Сохранен 21 лист в отчет.pdf", gui::savedSheetsMessage(21, "отчет.pdf"));
}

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
