/*
 * Gives a line dimension a signed height as its value. Both constructors refresh the text again
 * because, while the LineDimension constructor runs, getValue still resolves to the base's
 * unsigned length.
 */
#include "view2d/annotations/level_dimension.h"

namespace View2D {
namespace Service {

using math::geometry2D::Point;

LevelDimension::LevelDimension(bool userDefined) : LineDimension(userDefined) { refreshText(); }

LevelDimension::LevelDimension(const Point& first, const Point& second, int markPosition, bool flag,
                               bool userDefined)
    : LineDimension(first, second, userDefined), markPosition_(markPosition), flag_(flag ? 1 : 0)
{
    refreshText();
}

// A first y of 100 and a second y of 40 give -60.
double LevelDimension::getValue() const { return getSecondPoint().y - getFirstPoint().y; }

std::unique_ptr<Dimension> LevelDimension::clone() const { return std::make_unique<LevelDimension>(*this); }

void LevelDimension::onAfterLoad(unsigned /*version*/) { refreshText(); }

}  // namespace Service
}  // namespace View2D
