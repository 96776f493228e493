#pragma once
// The models of "Редактирование текста надписи" (a drawing label's text,
// alignment, font and colour) and "Изменить формат метки для бревен". The
// font and colour chosen go into the label at once; the text and alignment
// only on OK.
#include <string>
#include <vector>

#include "geometry/values/point3d.h"

struct TextStyle;

namespace View2D {
struct Color;
namespace Service {
class TextLabel;
}
}  // namespace View2D

namespace gui {

class LabelEditDlg {
public:
    static const char* const kTitle;  // "Редактирование текста надписи"

    // An existing label, unchanged until the user acts.
    explicit LabelEditDlg(View2D::Service::TextLabel& label);
    // A new label at the point: black, "Arial" 16, aligned left and bottom.
    LabelEditDlg(View2D::Service::TextLabel& label, const math::geometry3D::Point& at);

    // The toggles of the two alignment groups, as the view shows them:
    // horizontal "L" 2, "C" 1, "R" 0; vertical "T" 0, "M" 1, "B" 2; -1 none.
    int horizontal = -1;
    int vertical = -1;
    std::string text;

    // The texts and toggles from the label.
    void initDialog();
    // "Arial, 16 pt" with ", жирный", ", курсив", ", подчеркнутый" after it.
    std::string fontDescription() const;
    // The chosen font (its size in points is the label's height) and colour
    // go into the label at once.
    void chooseFont(const TextStyle& style);
    void chooseColour(int red, int green, int blue);
    TextStyle font() const;
    // The label's colour as 0..255 values.
    void colour(int& red, int& green, int& blue) const;

    // "OK": the alignments and text into the label (a new one also gets its
    // position); true when the text is not empty, else the dialog ends as
    // cancelled.
    bool confirm();

private:
    View2D::Service::TextLabel& label_;
    math::geometry3D::Point at_;
    bool isNew_ = false;
};

class LabelBeamDlg {
public:
    static const char* const kTitle;  // "Изменить формат метки для бревен"
    static const std::vector<std::string>& helpLines();
    std::string format;
};

}  // namespace gui
