/*
 * Holds the choice among three line kinds and keeps numbers outside them from being shown or
 * chosen.
 */
#include "ui/dialogs/segment_dialog.h"

namespace gui {

const char* const AddSegmetnDlg::kTitle = "Выберите тип притяжки";
const char* const AddSegmetnDlg::kGroupLabel = "Линия";

const std::vector<std::string>& AddSegmetnDlg::kindTexts()
{
    static const std::vector<std::string> texts{"Горизонтальная", "Вертикальная", "Наклонная"};
    return texts;
}

int AddSegmetnDlg::checkedButton() const
{
    // A preset of 7 checks the first button, but lineKind itself stays 7.
    return lineKind >= Horizontal && lineKind <= Inclined ? lineKind : Horizontal;
}

void AddSegmetnDlg::choose(int kind)
{
    if (kind >= Horizontal && kind <= Inclined)
        lineKind = kind;
}

}  // namespace gui
