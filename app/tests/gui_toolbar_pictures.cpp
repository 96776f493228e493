// The toolbar drive's helper: every toolbar button's picture as the program
// paints it, for the drive to find the buttons on its screenshots. Each
// button is painted by the toolbars' own art on their ground, once as it
// shows untouched (button<command>.png), once pressed
// (button<command>_pressed.png) and once greyed (button<command>_greyed.png);
// each file holds the picture's square.
// Usage: tarvel_gui_toolbar_pictures <output folder>; exit 1 when it cannot.
#include <filesystem>
#include <iostream>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include "ui/frame/command_looks.h"
#include "ui/frame/main_frame_toolbars.h"
#include "ui/wx/common/command_bitmaps.h"
#include "ui/wx/frame/flat_toolbar_art.h"

namespace {

using namespace gui;

bool writeButton(wxAuiToolBar& bar, wxAuiToolBarArt& art, int command, int state, const std::string& file)
{
    wxAuiToolBarItem* item = bar.FindTool(command);
    if (!item)
        return false;
    item->SetState(state);
    // The button's own place as the toolbar lays it out, moved to the corner.
    const wxRect button(wxPoint(0, 0), bar.GetToolRect(command).GetSize());
    wxBitmap canvas(button.width + 8, button.height + 8, 24);
    {
        wxMemoryDC dc(canvas);
        art.DrawPlainBackground(dc, &bar, wxRect(canvas.GetSize()));
        if (item->HasDropDown())
            art.DrawDropDownButton(dc, &bar, *item, button);
        else
            art.DrawButton(dc, &bar, *item, button);
    }
    // The art centres a picture without a label in the button, left of the
    // arrow of a drop-down button (the art's arrow strip is 10 pixels wide).
    const int side = kToolbarPictureSize;
    const int width = item->HasDropDown() ? button.width - bar.FromDIP(10) : button.width;
    const wxRect picture(width / 2 - side / 2, button.height / 2 - side / 2, side, side);
    return canvas.GetSubBitmap(picture).SaveFile(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tarvel_gui_toolbar_pictures <output folder>\n";
        return 1;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // The toolkit sees the program's name only: the folder is no option of its.
    int toolkitArgc = 1;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(toolkitArgc, argv) || !wxTheApp->CallOnInit()) {
        std::cerr << "no display\n";
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "toolbar pictures");
    bool written = true;
    for (const ToolbarLayout& toolbar : toolbarLayouts()) {
        auto* bar = new wxAuiToolBar(frame, wxID_ANY);
        bar->SetArtProvider(new FlatToolbarArt);
        bar->SetToolBitmapSize(wxSize(kToolbarPictureSize, kToolbarPictureSize));
        for (int command : toolbar.buttons)
            if (command != 0) {
                bar->AddTool(command, wxString(), toolPicture(commandPicture(command)), wxString(),
                             isDropDownButton(command) ? wxITEM_NORMAL : wxITEM_CHECK);
                if (isDropDownButton(command))
                    bar->SetToolDropDown(command, true);
            }
        bar->Realize();
        bar->SetSize(bar->GetBestSize());
        for (int command : toolbar.buttons) {
            if (command == 0)
                continue;
            const std::string stem = (out / ("button" + std::to_string(command))).string();
            written = writeButton(*bar, *bar->GetArtProvider(), command, 0, stem + ".png") && written;
            written = writeButton(*bar, *bar->GetArtProvider(), command, wxAUI_BUTTON_STATE_CHECKED,
                                  stem + "_pressed.png") &&
                      written;
            written = writeButton(*bar, *bar->GetArtProvider(), command, wxAUI_BUTTON_STATE_DISABLED,
                                  stem + "_greyed.png") &&
                      written;
        }
    }
    frame->Destroy();
    wxEntryCleanup();
    return written ? 0 : 1;
}
