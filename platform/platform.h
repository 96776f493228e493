#pragma once

// The platform surface: what the program asks of the desktop, free of any
// toolkit. The backend behind it is installed at start-up (wx for the
// program); tests and tools get the headless one.
#include "platform/surface/file_dialogs.h"
#include "platform/files/folders.h"
#include "platform/surface/headless_ui.h"
#include "platform/surface/input_box.h"
#include "platform/surface/notify_user.h"
#include "platform/surface/printers.h"
#include "platform/surface/user_interface.h"
#include "platform/surface/wait.h"
