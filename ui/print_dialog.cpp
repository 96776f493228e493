#include "ui/print_dialog.h"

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

bool PrintDialog::ok(const std::string& copiesText) {
    if (!okEnabled())
        return false;
    // Digits only, and not so many that the number could overflow.
    bool number = !copiesText.empty() && copiesText.size() <= 9;
    for (char c : copiesText)
        number = number && std::isdigit(static_cast<unsigned char>(c));
    const unsigned long value = number ? std::stoul(copiesText) : 0;
    if (value < kMinCopies || value > kMaxCopies) {
        NotifyUser::Message(kCopiesRangeMessage, MessageType::Ok);
        return false;
    }
    copies = static_cast<unsigned>(value);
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
