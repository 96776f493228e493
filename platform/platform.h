#pragma once

// The platform surface: what the program asks of the desktop, free of any
// toolkit. The backend behind it is installed at start-up (wx for the
// program); tests and tools get the headless one.
#include "platform/file_dialogs.h"
#include "platform/folders.h"
#include "platform/headless_ui.h"
#include "platform/input_box.h"
#include "platform/notify_user.h"
#include "platform/printers.h"
#include "platform/user_interface.h"
#include "platform/wait.h"
