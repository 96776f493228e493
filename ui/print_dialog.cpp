#include "ui/print_dialog.h"

#include <cmath>

#include <cctype>

#include "platform/notify_user.h"

namespace gui {

const char* const PrintDialog::kTitle = "Печать";
const char* const PrintDialog::kCopiesRangeMessage = "Введите целое число от 1 до 100.";

const std::vector<std::string>& PrintDialog::rangeTexts() {
    static const std::vector<std::string> texts{"Текущий лист", "Все листы текущего отчета",
                                                "Все отчеты проекта"};
    return texts;
}

void PrintDialog::show(const std::vector<std::string>& names, int firstIndex) {
    names_ = names;
    selection_ = -1;
    select(firstIndex);
}

void PrintDialog::select(int index) {
    selection_ = index >= 0 && index < static_cast<int>(names_.size()) ? index : -1;
}

std::vector<NumberField> PrintDialog::numberFields() {
    return {{"Копий", true, false, nullptr}};
}

bool PrintDialog::ok(const std::string& copiesText) {
    if (!okEnabled())
        return false;
    if (refuseNonNumbers(numberFields(), {copiesText}) >= 0)
        return false;
    const double typed = *readFieldNumber(copiesText);
    if (typed < kMinCopies || typed > kMaxCopies || typed != std::floor(typed)) {
        NotifyUser::Message(kCopiesRangeMessage, MessageType::Ok);
        return false;
    }
    copies = static_cast<unsigned>(typed);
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
