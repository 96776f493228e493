/*
 * Holds the state of the print dialog: show fills the printer list and preselects one, ok checks
 * the copies text and stores the count, and settings then gathers the answer for the caller.
 */
#include "ui/print_dialog.h"


namespace gui {

const char* const PrintDialog::kTitle = "Печать";
const char* const PrintDialog::kCopiesRangeMessage = "Введите целое число от 1 до 100.";

const std::vector<std::string>& PrintDialog::rangeTexts() {
    static const std::vector<std::string> texts{"Текущий лист", "Все листы текущего отчета",
                                                "Все отчеты проекта"};
    return texts;
}

void PrintDialog::show(const std::vector<std::string>& names, int firstIndex) {
    // The names must be in place before select, which checks the index against their number.
    names_ = names;
    selection_ = -1;
    select(firstIndex);
}

void PrintDialog::select(int index) {
    // An index outside the list means no printer: with three names, 3 becomes -1 and OK is
    // disabled.
    selection_ = index >= 0 && index < static_cast<int>(names_.size()) ? index : -1;
}

std::vector<NumberField> PrintDialog::numberFields() {
    return {NumberField("Копий", NumberRange(kMinCopies, kMaxCopies, true))
                .answering(std::string(), kCopiesRangeMessage)};
}

bool PrintDialog::ok(const std::string& copiesText) {
    if (!okEnabled())
        return false;
    const std::vector<NumberField> fields = numberFields();
    if (refuseBadNumbers(fields, {copiesText}) >= 0)
        return false;
    // The dereference relies on the refusal check above having passed this same text.
    copies = static_cast<unsigned>(*fields[0].value(copiesText));
    return true;
}

PrintDialog::Settings PrintDialog::settings() const {
    Settings answer;
    answer.printer = selection_ >= 0 ? names_[static_cast<std::size_t>(selection_)] : std::string();
    answer.copies = copies;
    answer.range = range;
    return answer;
}

}  // namespace gui
