/*
 * Connects kCmdView3D to view.onView3D(); the stored handler keeps a reference to view.
 */
#include "ui/view3d_commands.h"

#include "ui/main_frame_ids.h"
#include "ui/main_view.h"

namespace gui {

void registerView3DCommands(MainView& view)
{
    view.commands().add({kCmdView3D}, [&view] { view.onView3D(); });
}

}  // namespace gui
