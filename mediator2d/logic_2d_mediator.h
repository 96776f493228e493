#pragma once
// The one facade through which the 2D editors, their tools, the side panels and
// the main view's commands change the model and obtain the 2D views of its
// elements. It edits nothing itself: each of its seven parts carries the
// operations of one family of elements, and the parts reach each other and the
// coordinate conversions through the mediator.
//
// Every part operation fetches the house anew, refuses before it opens its
// house update bracket (a refused call leaves no undo step) and runs its change
// inside one bracket, so one call is one undo step.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "geometry/values/vector3d.h"
#include "model/core/mediator_services.h"
#include "view2d/framework/plan_mapping.h"

namespace View2D {

class WallsMediator;
class RoofMediator;
class ReportPart;
class BasementMediator;
class AnnotationsMediator;
class PlanMediator;
class SlabMediator;

class Logic2DMediatorImpl : public logic_model::MediatorServices {
public:
    // Makes the mediator on the first call (later calls return the same one)
    // and installs it as the model's mediator services.
    static Logic2DMediatorImpl* createInstance();
    // Null before createInstance.
    static Logic2DMediatorImpl* Instance();

    Logic2DMediatorImpl(const Logic2DMediatorImpl&) = delete;
    Logic2DMediatorImpl& operator=(const Logic2DMediatorImpl&) = delete;
    // Uninstalls itself from the model when it is the installed mediator.
    ~Logic2DMediatorImpl() override;

    // The parts, made in this order and destroyed in the reverse one.
    const std::unique_ptr<WallsMediator> walls;
    const std::unique_ptr<RoofMediator> roof;
    // The reports layer's part when its factory was installed (reportMediator()
    // gives it whole), else the clearing shell.
    const std::unique_ptr<ReportPart> report;
    const std::unique_ptr<BasementMediator> basement;
    const std::unique_ptr<AnnotationsMediator> annotations;
    const std::unique_ptr<PlanMediator> plan;
    const std::unique_ptr<SlabMediator> slab;

    // --- Program folders. Empty when the system cannot give the folder; a
    // caller then has no folder and must not write relative to "".
    std::string exeFolder() const override;
    std::string appDataFolder() const override;

    // --- Plan and model coordinates: a plan point (x, y) is the model point
    // (y, 0, x); a model point (x, y, z) is the plan point (z, x).
    static math::geometry3D::Point toModelPoint(const math::geometry2D::Point& p) { return View2D::toModelPoint(p); }
    static math::geometry2D::Point toPlanPoint(const math::geometry3D::Point& p) { return View2D::toPlanPoint(p); }
    static math::geometry3D::Vector toModelVector(const math::geometry2D::Vector& v)
    {
        return math::geometry3D::Vector(v.y, 0.0, v.x);
    }
    // Appends one converted point per input point, in order.
    template <class Iterator>
    static void toModelPoints(Iterator first, Iterator last, std::vector<math::geometry3D::Point>& out)
    {
        for (; first != last; ++first)
            out.push_back(toModelPoint(math::geometry2D::Point(*first)));
    }
    template <class Iterator>
    static void toPlanPoints(Iterator first, Iterator last, std::vector<math::geometry2D::Point>& out)
    {
        View2D::toPlanPoints(first, last, out);
    }

    // --- Project commands
    // Empty project: annotations reset, reports removed, new house, title
    // "Без имени", no project path, no current roof, the floor editor
    // current and updated; the three 3D-view options survive.
    void newProject() override;
    void setProjectPath(const std::string& path) override;
    void numberTrusses() override;
    // Axes by their index in the house, ridge beams by their index in the roof.
    void findAxisCrossings(const math::geometry3D::Point& start, const math::geometry3D::Point& end,
                           std::vector<double>& crossings, std::vector<int>& refs) const override;
    void findRidgeCrossings(const logic_model::Truss& truss, std::vector<math::geometry2D::Vector>& crossings,
                            std::vector<int>& list) const override;
    // Both undo histories emptied (every editor switch).
    void clearHistory();
    // The restored model replaces the house's elements: the current editor is
    // updated afterwards so that no view keeps pointing at the old ones.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

private:
    Logic2DMediatorImpl();
};

}  // namespace View2D
