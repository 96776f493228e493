/*
 * Paints the model's text or picture on white, asking the model and reading the PNG file afresh at
 * each paint, so a changed model shows at the next repaint.
 */
#include "ui/wx/common/edit_with_images_window.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>

#include "platform/files/folders.h"
#include "platform/wx/wx_ui.h"

namespace gui {

EditWithImagesWindow::EditWithImagesWindow(wxWindow* parent, wxWindowID id, EditWithImagesCtrl& model,
                                           const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN), model_(model)
{
    // With this style the toolkit does not erase the background first, so onPaint has to clear the
    // whole window itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &EditWithImagesWindow::onPaint, this);
}

void EditWithImagesWindow::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (model_.textMode()) {
        dc.DrawText(platform::fromUtf8(model_.getText()), 0, 0);
        return;
    }
    wxBitmap picture;
    const auto file = platform::programFolder() / model_.pictureFile();
    if (picture.LoadFile(platform::fromUtf8(file.string()), wxBITMAP_TYPE_PNG))
        dc.DrawBitmap(picture, 0, 0);
}

}  // namespace gui
