#pragma once
// The picture buttons of the side panels and the reports panel: what each
// shows and the tooltip that names it. They run no menu command, yet like
// the commands no two of them show the same picture.
#include <string>
#include <vector>

#include "ui/frame/command_picture.h"

namespace gui {

enum class PanelButton {
    // A member's length step, at the end the arrow points to.
    LongerAtStart,
    ShorterAtStart,
    ShorterAtEnd,
    LongerAtEnd,
    // The beam panel's cut and dowel at the typed distance from an end.
    CutFromStart,
    CutFromEnd,
    DowelFromStart,
    DowelFromEnd,
    // The print editor's pages and its scale.
    PreviousPage,
    NextPage,
    AutomaticScale,
    // The reports panel's toolbar.
    PreviewReport,
    PrintReports,
    ExportPdf,
    ExportDxf,
    DeleteReports,
};

struct PanelButtonLook {
    PanelButton button;
    CommandPicture picture;
    std::string tooltip;
};

const std::vector<PanelButtonLook>& panelButtonLooks();

const PanelButtonLook& panelButtonLook(PanelButton button);

}  // namespace gui
