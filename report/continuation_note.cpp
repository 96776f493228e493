#include "report/continuation_note.h"

#include <string>

#include <boost/make_shared.hpp>

#include "report/sheet_lettering.h"

namespace logic_model {
namespace report {

boost::shared_ptr<View2D::Label2D> continuationNote(int pagesAway, int ownPage, const math::geometry2D::Point& at,
                                                    int horizontalAlignment, double font)
{
    auto note = boost::make_shared<View2D::Label2D>();
    // The number the note names: the page's own place in its report, until
    // the sheets are numbered in the document they print in.
    note->setText("см. лист " + std::to_string(ownPage + pagesAway));
    note->setPosition(at);
    note->setHorizontalAlignment(horizontalAlignment);
    note->setVerticalAlignment(2);
    note->setColor(View2D::Color::black());
    note->setScale(SheetLettering::labelScale(TextStyle().height, 1.0, font));
    return note;
}

}  // namespace report
}  // namespace logic_model
