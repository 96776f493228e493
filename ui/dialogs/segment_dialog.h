#pragma once
// The model of "Выберите тип притяжки": the kind of line of a guide segment,
// one of three radio buttons in the group "Линия".
#include <string>
#include <vector>

namespace gui {

class AddSegmetnDlg {
public:
    enum LineKind { Horizontal = 0, Vertical = 1, Inclined = 2 };

    static const char* const kTitle;       // "Выберите тип притяжки"
    static const char* const kGroupLabel;  // "Линия"
    // "Горизонтальная", "Вертикальная", "Наклонная" in kind order.
    static const std::vector<std::string>& kindTexts();

    // In and out: the opener may preset it; read after OK. Horizontal at first.
    int lineKind = Horizontal;

    // The radio button that is checked: the preset kind, or the first one
    // when the preset is no kind.
    int checkedButton() const;
    // A radio button was chosen; a choice outside the three is ignored.
    void choose(int kind);
};

}  // namespace gui
