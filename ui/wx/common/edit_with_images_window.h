#pragma once
// The wx view of the edit field that shows a text or a picture: it paints
// the model's text at the top left, or its picture unscaled; a missing
// picture paints nothing.
#include <wx/window.h>

#include "ui/common/edit_with_images.h"

namespace gui {

class EditWithImagesWindow : public wxWindow {
public:
    EditWithImagesWindow(wxWindow* parent, wxWindowID id, EditWithImagesCtrl& model, const wxSize& size);

private:
    void onPaint(wxPaintEvent& event);

    EditWithImagesCtrl& model_;
};

}  // namespace gui
