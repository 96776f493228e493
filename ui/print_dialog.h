#pragma once
// The model of "Печать": the printer, the number of copies (1 to 100) and
// what to print (0 the current sheet, 1 every sheet of the current report,
// 2 every report of the project). OK stays disabled while no printer is
// chosen, so the answer always names one.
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

    // What the caller receives on OK.
    struct Settings {
        std::string printer;
        unsigned copies = 1;
        int range = 0;
    };

    // The list shows the names; firstIndex (-1 none) is selected at first.
    void show(const std::vector<std::string>& names, int firstIndex);

    const std::vector<std::string>& names() const { return names_; }
    int selection() const { return selection_; }
    void select(int index);
    bool okEnabled() const { return selection_ >= 0; }

    unsigned copies = 1;
    int range = 0;

    // "Копий"; its text comes with OK.
    static std::vector<NumberField> numberFields();
    // OK with the copies field's text: no number gives "Введите число.", a
    // number outside 1 to 100 or a fraction the range message; either keeps
    // the dialog open (false).
    bool ok(const std::string& copiesText);
    // The answer after OK.
    Settings settings() const;

private:
    std::vector<std::string> names_;
    int selection_ = -1;
};

}  // namespace gui
