#pragma once
// The wall editor's side panel: the selected logs lengthened, shortened or
// cut at a typed distance from either end, a dowel put at the distance from
// either end of their wall, their ends edited, joined, their dowels removed;
// the courses of the selection filled, cleared, copied or deleted.
// Toolkit-free; the program's window only moves the text and the presses.
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace gui {

class BeamEditPanel {
public:
    // The panel's buttons that are commands of the wall editor's menu and
    // toolbar: they run those commands and grey by their rules.
    struct CommandButton {
        const char* caption;
        int command;
        bool rowBox;  // in "Редактировать ряд", else in the log box
    };
    static const std::vector<CommandButton>& commandButtons();

    // A text that is no distance above 0 and below 100 m is refused with the
    // field's message when a button reads it; nothing changes then.
    void setDistanceText(const std::string& text) { distanceText_ = text; }
    // The distance as the field shows it: whole millimetres.
    std::string getDistanceText() const;
    double getDistance() const { return distance_; }
    // The distance field; 0 in refusedField() after a button refused it.
    std::vector<NumberField> numberFields() { return {NumberField("Расстояние (мм)", house::size(), &distanceText_)}; }
    int refusedField() const { return refused_; }

    // "<-" "->" at the start, "<-" "->" at the end: each selected log grows
    // by the distance, or shrinks when longer than it.
    void lengthenAtStart() { changeLength(true, -1.0); }
    void shortenAtStart() { changeLength(true, 1.0); }
    void shortenAtEnd() { changeLength(false, -1.0); }
    void lengthenAtEnd() { changeLength(false, 1.0); }
    // "--->|" and "|<---": each selected log split at the distance from its
    // start (its end); a distance outside the log leaves it whole.
    void cutFromStart() { cut(true); }
    void cutFromEnd() { cut(false); }
    // "-->!" and "!<--": a dowel the distance from the start (the end) of the
    // wall in every selected log that spans the place.
    void dowelFromStart() { addDowel(true); }
    void dowelFromEnd() { addDowel(false); }
    // "Изменить торцы": the end dialog of the selected logs.
    void editEnds();
    // "Объединить бревна"
    void mergeLogs();
    // "Удалить нагели": every selected log loses its dowels, one undo step.
    void removeDowels();
    // The courses of the selected logs and courses, each once, in one call.
    void clearRows() { onRows(RowOperation::Clear); }
    void fillRows() { onRows(RowOperation::Fill); }
    void copyRows() { onRows(RowOperation::Copy); }
    void deleteRows() { onRows(RowOperation::Delete); }

private:
    enum class RowOperation { Clear, Fill, Copy, Delete };
    bool readDistance();
    void changeLength(bool atStart, double sign);
    void cut(bool fromStart);
    void addDowel(bool fromStart);
    void onRows(RowOperation operation);

    double distance_ = 0.0;
    std::string distanceText_ = "0";
    int refused_ = -1;
};

}  // namespace gui
