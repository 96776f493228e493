/*
 * Hands the points of a gesture to the drawing functions and then updates the editor; the two area
 * tools differ in how they obtain the outline.
 */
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
    // The corners go round the perimeter: (0, 0) and (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3).
    // Another order could make the sides cross.
    drawing::addAreaLabel({low, Point(high.x, low.y), high, Point(low.x, high.y)});
    getEditor().update();
}

void AddNPointSquareTextLabelTool::apply()
{
    std::vector<Point> outline = getPoints();
    // outline is a copy, so the tool's own points stay untouched; the check is needed because
    // pop_back on an empty vector is undefined.
    if (!outline.empty())
        outline.pop_back();
    drawing::addAreaLabel(outline);
    getEditor().update();
}

std::string AddTextLabel::prompt() const
{
    return pointPrompt("Укажите место текста");
}

std::string AddTwoPointSquareTextLabelTool::prompt() const
{
    return gesturePrompt("Укажите угол прямоугольника, площадь которого нужна", "Укажите противоположный угол");
}

std::string AddNPointSquareTextLabelTool::prompt() const
{
    return gesturePrompt("Укажите первый угол контура, площадь которого нужна",
                         "Укажите следующий угол контура; щелчок по первой или последней "
                         "точке завершает контур");
}

}  // namespace model_editor
