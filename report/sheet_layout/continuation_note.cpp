#include "report/sheet_layout/continuation_note.h"

#include <string>

#include <boost/make_shared.hpp>

#include "report/sheet_layout/sheet_lettering.h"
#include "report/sheet_layout/sheet_number.h"

namespace logic_model {
namespace report {

boost::shared_ptr<View2D::Label2D> continuationNote(int pagesAway, const math::geometry2D::Point& at,
                                                    int horizontalAlignment, double font)
{
    auto note = boost::make_shared<View2D::Label2D>();
    // The number is resolved when the sheet is drawn, in the document it
    // prints in.
    note->setText(sheetReferenceNote(pagesAway));
    note->setPosition(at);
    note->setHorizontalAlignment(horizontalAlignment);
    note->setVerticalAlignment(2);
    note->setColor(View2D::Color::black());
    note->setScale(SheetLettering::labelScale(TextStyle().height, 1.0, font));
    return note;
}

}  // namespace report
}  // namespace logic_model
