#include "report/continuation_note.h"

#include <boost/make_shared.hpp>

#include "report/sheet_lettering.h"
#include "report/sheet_number.h"

namespace logic_model {
namespace report {

boost::shared_ptr<View2D::Label2D> continuationNote(int pagesAway, const math::geometry2D::Point& at,
                                                    int horizontalAlignment, double font)
{
    auto note = boost::make_shared<View2D::Label2D>();
    // The number is the one the named sheet gets in the document the note
    // is printed in, filled in when the page is drawn.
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
