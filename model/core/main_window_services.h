#pragma once
// What the model asks of the main window: its caption. Installed by the
// program, faked by tests.
#include <string>

namespace logic_model {

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;
    // Sets the caption to "Tarvel", then " - ", then the text.
    virtual void setTitle(const std::string& text) = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installMainWindowServices(MainWindowServices* services);
MainWindowServices* mainWindowServices();

}  // namespace logic_model
