#include "editor/tools/label/label_tools.h"

#include <vector>

#include "editor/model_editor.h"
#include "editor/tools/dimension/drawing_annotations.h"

namespace model_editor {

using math::geometry2D::Point;

void AddTextLabel::apply()
{
    drawing::createTextLabel(getPoint());
    getEditor().update();
}

void AddTwoPointSquareTextLabelTool::apply()
{
    const Point low = getFirst();
    const Point high = getSecond();
    drawing::addAreaLabel({low, Point(high.x, low.y), high, Point(low.x, high.y)});
    getEditor().update();
}

void AddNPointSquareTextLabelTool::apply()
{
    std::vector<Point> outline = getPoints();
    if (!outline.empty())
        outline.pop_back();
    drawing::addAreaLabel(outline);
    getEditor().update();
}

}  // namespace model_editor
