/*
 * Binds one command id to a call on the main view, captured by reference.
 */
#include "ui/commands/view3d_commands.h"

#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_view.h"

namespace gui {

void registerView3DCommands(MainView& view)
{
    view.commands().add({kCmdView3D}, [&view] { view.onView3D(); });
}

}  // namespace gui
