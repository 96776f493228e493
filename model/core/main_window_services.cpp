/*
 * Holds one program-wide pointer without owning it; a later install simply replaces the earlier
 * one.
 */
#include "model/core/main_window_services.h"

namespace logic_model {

namespace {
MainWindowServices* g_mainWindowServices = nullptr;
}

void installMainWindowServices(MainWindowServices* services) { g_mainWindowServices = services; }

MainWindowServices* mainWindowServices() { return g_mainWindowServices; }

}  // namespace logic_model
