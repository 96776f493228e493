#pragma once
// The model of "Параметры лестницы": the type of a staircase, its sizes,
// steps, landing and railing as property-list rows bound to the members, and
// the values that follow from them through the model's own stairs
// calculation. The caller sets the members, runs the dialog and reads them
// back after "Применить".
#include <string>
#include <vector>

#include "ui/common/property_item_tree.h"

namespace logic_model {
class Stairs;
}

namespace gui {

class StairsParamsDlg {
public:
    static const char* const kTitle;      // "Параметры лестницы"
    static const char* const kBadParams;  // "Параметры лестницы заданы неверно"
    // "Одномаршевая прямая", "Двухмаршевая Г-образная", "Двухмаршевая П-образная".
    static const std::vector<std::string>& typeTexts();
    // The type value of a list entry (0, 2, 3) and back.
    static int typeOfEntry(int entry);
    static int entryOfType(int type);

    int horizontalLength = 3000;
    int verticalLength = 3000;
    int height = 2500;
    int passageWidth = 1000;
    int type = 0;
    int stepThickness = 50;
    int goingAddition = 0;  // carried, not shown
    int stepCount = 15;
    int landingPosition = 7;
    int level = 0;
    int railingSide = 0;
    int railingHeight = 1000;
    int balusterStep = 150;
    bool mirrored = false;
    // Editing a staircase: the type list is disabled.
    bool typeFixed = false;

    // Every member from the staircase (an edit: the type is fixed).
    void loadFrom(const logic_model::Stairs& stairs);
    // The members into the staircase, its derived values recomputed; false
    // when it refuses them.
    bool storeInto(logic_model::Stairs& stairs) const;

    // The rows of the current type.
    void initDialog() { buildRows(); }
    // A type list entry: its rows; the values stay in the members.
    void selectType(int entry);
    const PropertyItemTree& rows() const { return tree_; }
    // "Без перил", "Слева", "Справа", "С обеих" (the middle two swapped
    // when mirrored).
    std::vector<std::string> railingTexts() const;
    // The type's picture file under the program folder's images/.
    std::string picturePath() const;

    // "Размер по горизонтали", "Размер по вертикали", "Угол подъема",
    // "Высота ступени", "Ширина ступени", one decimal each; all empty when
    // the stairs refuse the values.
    struct Derived {
        std::string horizontal;
        std::string vertical;
        std::string angle;
        std::string rise;
        std::string going;
    };
    Derived derived() const;

    // "Применить": refused with the message (false, the dialog stays) when
    // the stairs refuse the values.
    bool apply() const;

private:
    void buildRows();

    PropertyItemTree tree_;
};

}  // namespace gui
