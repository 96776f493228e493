/*
 * Keeps a staircase's values in plain members and lets the model's own stairs calculation judge
 * them. The property rows are bound to those members, so an edit in the list reaches the same
 * values that storeInto hands to a staircase. The derived sizes and the check on "Применить" each
 * run storeInto on a temporary staircase, so neither touches a real one. The rows depend on the
 * type and have to be built again whenever it changes.
 */
#include "ui/dialogs/stairs_dialog.h"

#include "geometry/values/number_text.h"
#include "model/core/stairs.h"
#include "platform/files/folders.h"
#include "platform/surface/notify_user.h"
#include "ui/dialogs/house_levels.h"

namespace gui {

namespace {

// Indexed by list entry, so the order has to match typeTexts and the two conversions below:
// straight, quarter turn, half turn.
const char* const kPictures[] = {"straight_stairs.png", "quarter_stairs.png", "half_stairs.png"};

std::string oneDecimal(double value) {
    return View2D::Service::numberToString(value, 1);
}

}  // namespace

const char* const StairsParamsDlg::kTitle = "Параметры лестницы";
const char* const StairsParamsDlg::kBadParams = "Параметры лестницы заданы неверно";

const std::vector<std::string>& StairsParamsDlg::typeTexts() {
    static const std::vector<std::string> texts = {"Одномаршевая прямая", "Двухмаршевая Г-образная",
                                                   "Двухмаршевая П-образная"};
    return texts;
}

int StairsParamsDlg::typeOfEntry(int entry) {
    switch (entry) {
    case 1:
        return logic_model::Stairs::QuarterTurn;
    case 2:
        return logic_model::Stairs::HalfTurn;
    default:
        return logic_model::Stairs::Straight;
    }
}

// An unknown type value gives entry 0, which also keeps picturePath's index inside the three
// pictures.
int StairsParamsDlg::entryOfType(int value) {
    switch (value) {
    case logic_model::Stairs::QuarterTurn:
        return 1;
    case logic_model::Stairs::HalfTurn:
        return 2;
    default:
        return 0;
    }
}

// Thickness and nosing lose their fraction on the way into whole millimetres: 49.9 becomes 49. The
// level and the mirroring are read here, but storeInto does not write them back.
void StairsParamsDlg::loadFrom(const logic_model::Stairs& stairs) {
    horizontalLength = stairs.extentZ;
    verticalLength = stairs.extentX;
    height = stairs.height;
    passageWidth = stairs.width;
    type = stairs.stairsType;
    stepThickness = static_cast<int>(stairs.stepThickness);
    goingAddition = static_cast<int>(stairs.nosing);
    stepCount = stairs.stepCount;
    landingPosition = stairs.landingStep;
    level = stairs.getElevation();
    railingSide = stairs.railingSide;
    railingHeight = stairs.railingHeight;
    balusterStep = stairs.balusterStep;
    mirrored = stairs.isMirrored();
    typeFixed = true;
}

// The sizes are assigned before the staircase judges them, so after a false result it already
// holds the refused values. Pass a temporary one, as derived and apply do, when the old values
// must survive. The caller has to apply the level itself.
bool StairsParamsDlg::storeInto(logic_model::Stairs& stairs) const {
    stairs.extentZ = horizontalLength;
    stairs.extentX = verticalLength;
    stairs.height = height;
    stairs.width = passageWidth;
    stairs.stairsType = type;
    stairs.stepThickness = stepThickness;
    stairs.nosing = goingAddition;
    stairs.stepCount = stepCount;
    stairs.landingStep = landingPosition;
    stairs.railingSide = railingSide;
    stairs.railingHeight = railingHeight;
    stairs.balusterStep = balusterStep;
    return stairs.updateDerivedParams();
}

// Does nothing for an edited staircase or an entry outside the list. Otherwise the rows are
// rebuilt, because the type decides the length row's target, the width caption and whether there
// is a landing row.
void StairsParamsDlg::selectType(int entry) {
    if (typeFixed || entry < 0 || entry >= static_cast<int>(typeTexts().size()))
        return;
    type = typeOfEntry(entry);
    buildRows();
}

// Only the captions change places; railingSide is neither converted here nor in storeInto.
std::vector<std::string> StairsParamsDlg::railingTexts() const {
    if (mirrored)
        return {"Без перил", "Справа", "Слева", "С обеих"};
    return {"Без перил", "Слева", "Справа", "С обеих"};
}

std::string StairsParamsDlg::picturePath() const {
    const std::filesystem::path folder = platform::programFolder();
    return (folder / "images" / kPictures[entryOfType(type)]).string();
}

// The rows receive the addresses of this object's members, so they must not be used after the
// dialog is gone.
void StairsParamsDlg::buildRows() {
    tree_.clear();
    const auto add = [this](const char* name, int* field, const NumberRange& range) {
        auto item = std::make_shared<IntListItemData>();
        item->setName(name);
        item->bind(field);
        item->setRange(range);
        tree_.add(nullptr, item);
    };
    const auto addRailingSide = [this] {
        auto item = std::make_shared<ComboIntListItemData>();
        item->setName("Сторона перил");
        item->setList(railingTexts());
        item->bind(&railingSide);
        tree_.add(nullptr, item);
    };
    const bool straight = type == logic_model::Stairs::Straight;
    // Whole millimetres a house can have; the stairs' own check ("Применить")
    // decides how they fit together.
    const NumberRange size = house::size(true);
    const NumberRange steps = house::count(1);
    add("Высота лестницы(H)", &height, size);
    // One length row serves two members: a quarter turn edits horizontalLength, the other types
    // verticalLength. The member left out keeps its value and is still stored.
    add("Длина лестницы(W)", type == logic_model::Stairs::QuarterTurn ? &horizontalLength : &verticalLength, size);
    add(straight ? "Ширина прохода" : "Ширина прохода(F)", &passageWidth, size);
    add("Уровень лестницы", &level, currentHouseLevels(true));
    add("Количество ступеней", &stepCount, steps);
    // A straight flight has no landing row, yet landingPosition stays as it was and is there again
    // when the type changes back.
    if (!straight)
        add("Позиция площадки", &landingPosition, steps);
    add("Толщина ступени", &stepThickness, size);
    addRailingSide();
    add("Высота перил", &railingHeight, size);
    add("Шаг балясин", &balusterStep, size);
}

StairsParamsDlg::Derived StairsParamsDlg::derived() const {
    logic_model::Stairs working;
    if (!storeInto(working))
        return {};
    Derived shown;
    shown.horizontal = oneDecimal(working.extentZ);
    shown.vertical = oneDecimal(working.extentX);
    shown.angle = oneDecimal(working.getFlightAngle());
    shown.rise = oneDecimal(working.getStepRise());
    shown.going = oneDecimal(working.getStepGoing());
    return shown;
}

// Only checks: the accepted values stay in the members for the caller to store.
bool StairsParamsDlg::apply() const {
    logic_model::Stairs working;
    if (storeInto(working))
        return true;
    NotifyUser::Message(kBadParams, MessageType::Ok);
    return false;
}

}  // namespace gui
