#pragma once
// The note at a long drawing's cut that sends the reader to the sheet
// holding the neighbouring piece: "см. лист N". The pieces of a drawing are
// consecutive pages of its report; N is the number, in the document the
// sheet is printed in, of the page `pagesAway` after (or, negative, before)
// the note's own, filled in when the sheet is drawn.
#include <boost/shared_ptr.hpp>

#include "geometry/values/point2d.h"
#include "view2d/framework/label_2d.h"

namespace logic_model {
namespace report {

// The note at the point, its text set from `at` as the alignment says
// (0 ending at it, 2 starting at it, 1 centred on it), standing on it; its
// style prints the font given (sheet units) on a sheet.
boost::shared_ptr<View2D::Label2D> continuationNote(int pagesAway, const math::geometry2D::Point& at,
                                                    int horizontalAlignment, double font);

}  // namespace report
}  // namespace logic_model
