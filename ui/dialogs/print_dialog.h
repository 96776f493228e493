#pragma once
// The model of "Печать": the printer, the number of copies (1 to 100) and
// what to print (0 the current sheet, 1 every sheet of the current report,
// 2 every report of the project). OK stays disabled while no printer is
// chosen, so the answer always names one. Where no printer is set up the
// dialog says so and offers a PDF file in the printer's place.
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace gui {

class PrintDialog {
public:
    static const char* const kTitle;  // "Печать"
    // "Текущий лист", "Все листы текущего отчета", "Все отчеты проекта".
    static const std::vector<std::string>& rangeTexts();
    static constexpr unsigned kMinCopies = 1;
    static constexpr unsigned kMaxCopies = 100;
    static const char* const kCopiesRangeMessage;
    // "Принтер не установлен. Листы можно сохранить в файл PDF."
    static const char* const kNoPrinter;
    // "Файл PDF": the list's one entry where no printer is set up.
    static const char* const kPdfFile;

    // What the caller receives on OK.
    struct Settings {
        std::string printer;  // empty for the PDF file
        unsigned copies = 1;
        int range = 0;
        bool toPdfFile = false;
    };

    // The list shows the names; firstIndex (-1 none) is selected at first.
    // Without names it shows the PDF file, selected.
    void show(const std::vector<std::string>& names, int firstIndex);

    const std::vector<std::string>& names() const { return names_; }
    int selection() const { return selection_; }
    void select(int index);
    bool okEnabled() const { return selection_ >= 0; }
    // No printer is set up: the note above the list says so, and the pages
    // go into a PDF file, one copy.
    bool noPrinter() const { return noPrinter_; }
    bool copiesEnabled() const { return !noPrinter_; }

    unsigned copies = 1;
    int range = 0;

    // "Копий" (while a printer prints them); its text comes with OK.
    std::vector<NumberField> numberFields() const;
    // OK with the copies field's text: no number gives "Введите число.", a
    // number outside 1 to 100 or a fraction the range message; either keeps
    // the dialog open (false).
    bool ok(const std::string& copiesText);
    // The answer after OK.
    Settings settings() const;

private:
    std::vector<std::string> names_;
    int selection_ = -1;
    bool noPrinter_ = false;
};

}  // namespace gui
