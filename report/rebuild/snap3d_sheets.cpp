// The 3D pictures of a rebuild: the four standard views of the house, then
// the project's named views, each taken through the snapshot pass the 3D
// layer installs.
#include <algorithm>

#include "model/core/house.h"
#include "model/core/project.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "view2d/framework/snap3d_pass.h"

namespace View2D {
namespace {

// An orthographic view of the whole house from one side: the camera stands
// well outside the house on that side, looking at its centre.
View3D::Snap3DParams standardView(const math::Extent& house, const char* name, double dx, double dz)
{
    const math::geometry3D::Point centre = house.center();
    const double size = std::max({house.width(), house.height(), house.depth(), 1000.0});
    View3D::Snap3DParams params;
    params.name = name;
    params.projectionType = View3D::Snap3DParams::Orthographic;
    params.target = centre;
    params.eye = math::geometry3D::Point(centre.x() + dx * 3 * size, centre.y(), centre.z() + dz * 3 * size);
    params.up = math::geometry3D::Vector(0, 1, 0);
    params.orthoWidth = size * 1.2;
    params.orthoHeight = size * 1.2;
    params.nearPlane = 100.0;
    params.farPlane = 10 * size;
    return params;
}

std::vector<View3D::Snap3DParams> pictureViews()
{
    const logic_model::House* house = logic_model::currentHouse();
    // Where the report scene draws the house: moved by its placement.
    const math::Extent extent = house ? house->getTransformedExtent() : math::Extent();
    std::vector<View3D::Snap3DParams> views{
        standardView(extent, "Вид спереди", -1, 0), standardView(extent, "Вид слева", 0, -1),
        standardView(extent, "Вид справа", 0, 1), standardView(extent, "Вид сзади", 1, 0)};
    const auto& named = logic_model::getProjectParams().views3d.views;
    views.insert(views.end(), named.begin(), named.end());
    return views;
}

}  // namespace

logic_model::report::ReportSnap3D* ReportMediator::makeSnap3DReport(const View3D::Snap3DParams& params)
{
    View3D::Snap3DPass* pass = View3D::snap3DPass();
    if (!pass)
        return nullptr;
    View3D::Snap3D snap;
    snap.setParams(params);
    pass->take(snap);
    auto* report = new logic_model::report::ReportSnap3D(snap);
    auto param = std::make_unique<logic_model::report::ReportSnap3DParam>();
    param->setView(params);
    report->setParam(std::move(param));
    report->setTitle(params.name);
    return report;
}

void ReportMediator::makeSnap3DSheets()
{
    View3D::Snap3DPass* pass = View3D::snap3DPass();
    if (!pass || !pass->begin())
        return;
    // The pass gives the main view its context back however the pictures end.
    struct EndPass {
        View3D::Snap3DPass* pass;
        ~EndPass() { pass->end(); }
    } ending{pass};
    for (const auto& params : pictureViews()) {
        logic_model::report::ReportSnap3D* report = makeSnap3DReport(params);
        replaceEquivalentReport(report);
        addReport(report);
    }
}

}  // namespace View2D
