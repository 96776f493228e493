/*
 * Holds the one installed user interface in a function-local static and creates a headless one on
 * first use when the slot is empty.
 */
#include "platform/surface/user_interface.h"

#include "platform/surface/headless_ui.h"

#include <utility>

namespace platform {

namespace {

std::shared_ptr<UserInterface>& installedUserInterface() {
    static std::shared_ptr<UserInterface> installed;
    return installed;
}

}  // namespace

void installUserInterface(std::shared_ptr<UserInterface> ui) {
    installedUserInterface() = std::move(ui);
}

std::shared_ptr<UserInterface> userInterface() {
    std::shared_ptr<UserInterface>& installed = installedUserInterface();
    // The default is stored, so later calls share its scripts, records and dialog folders.
    if (!installed)
        installed = std::make_shared<HeadlessUi>();
    return installed;
}

std::pair<int, int> screenSize() { return userInterface()->screenSize(); }

}  // namespace platform
