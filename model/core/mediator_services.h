#pragma once
// What the model asks of the model-to-2D mediator, which lives in a higher layer.
// The program installs its mediator at start-up; tests install fakes. The model
// never owns the installed object.
#include <string>
#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"

namespace logic_model {

class Truss;

class MediatorServices {
public:
    virtual ~MediatorServices() = default;

    // The user's application-data folder followed by the program's folder name.
    virtual std::string appDataFolder() const = 0;
    // The folder of the executable, without a trailing separator.
    virtual std::string exeFolder() const = 0;
    // Resets the mediator's annotations and reports, starts a new project,
    // titles the main window "Без имени" and forgets the project path.
    virtual void newProject() = 0;
    // Remembers the path of the current project file.
    virtual void setProjectPath(const std::string& path) = 0;
    // Recomputes the roofs of the current house and numbers their trusses.
    virtual void numberTrusses() = 0;
    // Distances from start along the plan segment start-end to its crossings
    // with the house axes, increasing, with one reference per crossing. Not
    // every mediator draws trusses: by default there are none.
    virtual void findAxisCrossings(const math::geometry3D::Point& start, const math::geometry3D::Point& end,
                                   std::vector<double>& crossings, std::vector<int>& refs) const
    {
        (void)start;
        (void)end;
        crossings.clear();
        refs.clear();
    }
    // The crossings of the truss with the ridge beams of its roof; none by default.
    virtual void findRidgeCrossings(const Truss& truss, std::vector<math::geometry2D::Vector>& crossings,
                                    std::vector<int>& list) const
    {
        (void)truss;
        crossings.clear();
        list.clear();
    }
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installMediatorServices(MediatorServices* services);
// Null while none is installed; callers skip the service then.
MediatorServices* mediatorServices();

}  // namespace logic_model
