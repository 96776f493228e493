#pragma once
// What the model asks of the model-to-2D mediator, which lives in a higher layer.
// The program installs its mediator at start-up; tests install fakes. The model
// never owns the installed object.
#include <string>

namespace logic_model {

class MediatorServices {
public:
    virtual ~MediatorServices() = default;

    // The user's application-data folder followed by the program's folder name.
    virtual std::string appDataFolder() const = 0;
    // The folder of the executable, without a trailing separator.
    virtual std::string exeFolder() const = 0;
    // Resets the mediator's annotations and reports, starts a new project,
    // titles the main window "Untitled.tvp" and forgets the project path.
    virtual void newProject() = 0;
    // Remembers the path of the current project file.
    virtual void setProjectPath(const std::string& path) = 0;
    // Recomputes the roofs of the current house and numbers their trusses.
    virtual void numberTrusses() = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installMediatorServices(MediatorServices* services);
// Null while none is installed; callers skip the service then.
MediatorServices* mediatorServices();

}  // namespace logic_model
