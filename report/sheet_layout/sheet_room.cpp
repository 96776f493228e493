#include "report/sheet_layout/sheet_room.h"

namespace logic_model {
namespace report {

bool SheetRoom::wideEnough() const
{
    // Written so that a size that is no number (an infinite margin less an
    // infinite paper) never passes.
    return blockWidth <= frameWidth && drawingWidth >= kLeastDrawingSide;
}

bool SheetRoom::highEnough() const
{
    return blockHeight <= frameHeight && drawingHeight >= kLeastDrawingSide;
}

SheetRoom sheetRoom(const SheetParams& sheet, const ReportFrameParams& frame)
{
    SheetRoom room;
    room.paperWidth = sheet.getPaperWidth();
    room.paperHeight = sheet.getPaperHeight();
    room.frameWidth = room.paperWidth - sheet.getMarginLeft() - sheet.getMarginRight();
    room.frameHeight = room.paperHeight - sheet.getMarginTop() - sheet.getMarginBottom();
    const math::Extent block = frame.getTitleBlockExtent();
    room.blockWidth = block.width();
    room.blockHeight = block.height();
    // As the page's drawing area is made, but with its sign: a box turned
    // inside out by margins wider than the paper has no room at all.
    room.drawingWidth = room.frameWidth - frame.offsetLeft - frame.offsetRight;
    room.drawingHeight = room.frameHeight - frame.offsetTop - frame.offsetBottom - room.blockHeight;
    return room;
}

}  // namespace report
}  // namespace logic_model
