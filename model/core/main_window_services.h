#pragma once
// What the model asks of the main window: its caption, which names the
// project and marks unsaved changes. Installed by the program, faked by tests.
#include <string>

namespace logic_model {

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;
    // The project's name in the caption (projectName of its file).
    virtual void setTitle(const std::string& text) = 0;
    // Whether the caption marks the project as changed since it was saved.
    virtual void setModified(bool modified) { (void)modified; }
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installMainWindowServices(MainWindowServices* services);
MainWindowServices* mainWindowServices();

}  // namespace logic_model
