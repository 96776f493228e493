/*
 * Holds the printer, copy count and print range that the user chooses, and turns them into the
 * answer for the caller. show() fills the list and sets noPrinter_, which then decides whether the
 * copies text counts at all. ok() checks that text against numberFields() and stores the number,
 * and settings() assembles the answer from the stored state without checking it, so it belongs
 * after an ok() that returned true.
 */
#include "ui/dialogs/print_dialog.h"


namespace gui {

const char* const PrintDialog::kTitle = "Печать";
const char* const PrintDialog::kCopiesRangeMessage = "Введите целое число от 1 до 100.";
const char* const PrintDialog::kNoPrinter = "Принтер не установлен. Листы можно сохранить в файл PDF.";
const char* const PrintDialog::kPdfFile = "Файл PDF";

const std::vector<std::string>& PrintDialog::rangeTexts() {
    static const std::vector<std::string> texts{"Текущий лист", "Все листы текущего отчета",
                                                "Все отчеты проекта"};
    return texts;
}

void PrintDialog::show(const std::vector<std::string>& names, int firstIndex) {
    noPrinter_ = names.empty();
    // The PDF entry takes the list's only place, so index 0 is a valid selection and OK is
    // enabled.
    names_ = noPrinter_ ? std::vector<std::string>{kPdfFile} : names;
    selection_ = -1;
    select(noPrinter_ ? 0 : firstIndex);
}

void PrintDialog::select(int index) {
    selection_ = index >= 0 && index < static_cast<int>(names_.size()) ? index : -1;
}

std::vector<NumberField> PrintDialog::numberFields() const {
    return {NumberField("Копий", NumberRange(kMinCopies, kMaxCopies, true), nullptr, copiesEnabled())
                .answering(std::string(), kCopiesRangeMessage)};
}

bool PrintDialog::ok(const std::string& copiesText) {
    if (!okEnabled())
        return false;
    const std::vector<NumberField> fields = numberFields();
    if (refuseBadNumbers(fields, {copiesText}) >= 0)
        return false;
    // A file is written once.
    copies = copiesEnabled() ? static_cast<unsigned>(*fields[0].value(copiesText)) : kMinCopies;
    return true;
}

PrintDialog::Settings PrintDialog::settings() const {
    Settings answer;
    answer.toPdfFile = noPrinter_;
    if (!noPrinter_ && selection_ >= 0)
        answer.printer = names_[static_cast<std::size_t>(selection_)];
    answer.copies = copies;
    answer.range = range;
    return answer;
}

}  // namespace gui
