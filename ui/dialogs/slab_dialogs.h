#pragma once
// The models of the slab and floor dialogs: "Параметры перекрытия" (a slab's
// name and level, entered against a reference level), "Установите толщину
// пола", "Параметры поверхности" (a roof surface's height and slope),
// "Укажите зону видимости" (a slab's height range) and "Менеджер перекрытий".
#include <functional>
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace logic_model {
class House;
}

namespace gui {

// The levels a slab level may be entered against: "Основание сруба - 0.0",
// the foundation (minus the first substrate beam's height H), then every slab
// of the house in house order.
class ReferenceLevels {
public:
    explicit ReferenceLevels(logic_model::House* house);

    const std::vector<std::string>& texts() const { return texts_; }
    // The reference value of each entry: 0.1 for the log base (the base is
    // held a tenth above zero so a slab on it is never taken for none), H
    // for the foundation, each slab's level.
    const std::vector<double>& levels() const { return levels_; }
    double foundationHeight() const { return h_; }

    // A level typed against that entry as an absolute level, and back.
    double toAbsolute(int entry, double text) const;
    double toRelative(int entry, double level) const;

private:
    std::vector<std::string> texts_;
    std::vector<double> levels_;
    double h_ = 0.0;
};

class CSlabParamDlg {
public:
    static const char* const kTitle;  // "Параметры перекрытия"

    explicit CSlabParamDlg(logic_model::House* house) : references_(house), house_(house) {}

    // In: -1 for a new slab, else the slab whose level is edited.
    int slabIndex = -1;
    // Out: the absolute level and the name.
    double level = 0.0;
    std::string name;

    // The first free "Перекрытие №n", the reference the log base, the level
    // the foundation's (a new slab) or the slab's own.
    void initDialog();
    const ReferenceLevels& references() const { return references_; }
    int reference() const { return reference_; }
    const std::string& levelText() const { return levelText_; }

    // Another reference: the level stays, its text follows.
    void selectReference(int entry);
    // A typed level text: read as a number against the reference and shown
    // again whole; text that is no level of the house leaves the level as it
    // was.
    void onLevelTextChanged(const std::string& text);
    // "Уровень:", against the chosen reference, within the house's levels;
    // its text comes with OK.
    std::vector<NumberField> numberFields() const;
    // OK with the level's text: no level is refused with the field's
    // message (false, the level unchanged), else it is read as above.
    bool confirm(const std::string& levelText);

private:
    ReferenceLevels references_;
    const logic_model::House* house_;
    int reference_ = 0;
    std::string levelText_;
};

// "Установите толщину пола": 1 to 1000 mm.
class WidthFloorDlg {
public:
    static const char* const kTitle;  // "Установите толщину пола"
    int thickness = 0;
    static std::vector<NumberField> numberFields();
    // OK with the typed text: false with the range message, thickness kept.
    bool confirm(const std::string& text);
};

// "Параметры поверхности": height 0 to 15000 mm, slope 0 to 80 degrees.
class SurffaceParamDlg {
public:
    static const char* const kTitle;  // "Параметры поверхности"
    double height = 0.0;
    double angle = 0.0;
    // The surface is not planar: the height edit opens empty.
    bool blankHeight = false;

    std::string heightText() const;
    std::string angleText() const;
    enum Field { Height, Angle };
    static std::vector<NumberField> numberFields();
    // OK: both fields checked, height first; the bad one is badField.
    bool confirm(const std::string& heightText, const std::string& angleText);
    int badField() const { return badField_; }

private:
    int badField_ = -1;
};

class ZoneVisibilityDlg {
public:
    static const char* const kTitle;  // "Укажите зону видимости"

    explicit ZoneVisibilityDlg(logic_model::House* house) : references_(house) {}

    // In: the bounds relative to the log base and the mode. Out (after OK):
    // the absolute bounds and the mode.
    double upperText = 0.0;
    double lowerText = 0.0;
    bool automatic = false;
    double upper = 0.0;
    double lower = 0.0;

    void initDialog();
    const ReferenceLevels& references() const { return references_; }
    int reference() const { return reference_; }
    std::string upperField() const;
    std::string lowerField() const;
    // The bound edits take no typing while the range comes from the beams.
    bool boundsReadOnly() const { return automatic; }

    void selectReference(int entry);
    enum Field { Lower, Upper };
    static std::vector<NumberField> numberFields();
    // The edits' texts, each 0 to 999999; a bad one shows its message and
    // keeps the previous value (false, the bad one in badField).
    bool readBounds(const std::string& lowerText, const std::string& upperText);
    int badField() const { return badField_; }
    // OK: a lower bound above the upper becomes the upper; the absolute
    // bounds follow.
    void confirm();

private:
    void updateAbsolute();

    ReferenceLevels references_;
    int reference_ = 0;
    int badField_ = -1;
};

// "Менеджер перекрытий": the slab names in house order and what may be
// done with the selected one.
class SlabManagerDlg {
public:
    static const char* const kTitle;   // "Менеджер перекрытий"
    static const char* const kRename;  // "Введите название чертежа"

    explicit SlabManagerDlg(logic_model::House& house) : house_(house) {}

    // How the dialog reaches the slab dialog and the slab editor; a hook left
    // unset does nothing. showSlab(-1) leaves the slab editor without a slab
    // and on its first tool; openSlab also makes the slab editor current.
    std::function<bool(CSlabParamDlg&)> slabParamsDialog;
    std::function<void(int)> showSlab;
    std::function<void(int)> openSlab;

    std::vector<std::string> names() const;
    // "Добавить": "Параметры перекрытия" for a new slab; on OK the slab is
    // added and shown in the slab editor (true).
    bool add();
    // "Редактировать": the slab editor opens on the selected slab; true when
    // the dialog should then close.
    bool edit(int selected);
    // "Редактировать", "Переименовать", "Удалить" and "Удалить все" wait for a selection.
    static bool buttonsEnabled(int selected) { return selected >= 0; }
    // "Переименовать": asks the new name; true when the slab took it.
    bool rename(int selected);
    // "Удалить" and "Удалить все".
    void remove(int selected);
    void removeAll();

private:
    logic_model::House& house_;
};

// The older slab list: "Список высот перекрытий:" beside "Редактировать",
// "Удалить" and "Закрыть", none of which does anything; only the close box
// ends it.
class CSlabManagerDlg {
public:
    static const char* const kTitle;      // "Менеджер перекрытий"
    static const char* const kListLabel;  // "Список высот перекрытий:"
    static const std::vector<std::string>& buttonTexts();
};

}  // namespace gui
