#include "model/testing/generated_plan_elements.h"

#include <cmath>
#include <list>
#include <vector>

#include "model/core/plan_point.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/slab.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"

namespace model_testing {

using math::geometry3D::Point;
using PlanPoint = math::geometry2D::Point;

namespace {

logic_model::Profile* activeOrNewProfile(logic_model::House& house, int kind)
{
    logic_model::ProfileLibrary* library = house.getProfileLibrary();
    if (logic_model::Profile* active = library->getActiveProfile(kind))
        return active;
    logic_model::Profile p;
    p.setKind(kind);
    p.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Брус", "Бр"));
    return library->addProfile(p);
}

// The roof's longest edge at its lowest height: an eave along the roof's length.
int longEave(const logic_model::Roof& roof, double length)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        if (std::fabs(a.y() - lowest) < 1 && std::fabs(b.y() - lowest) < 1 && (b - a).length() > length - 1)
            return e;
    }
    return -1;
}

}  // namespace

void addBands(logic_model::House& house, const FoundationGrid& layout)
{
    const double s = layout.spacing;
    for (int i = 0; i < layout.lines; ++i)
        for (int j = 0; j + 1 < layout.lines; ++j) {
            house.addBasementBand(Point(i * s, 0, j * s), Point(i * s, 0, (j + 1) * s));
            house.addBasementBand(Point(j * s, 0, i * s), Point((j + 1) * s, 0, i * s));
        }
}

void addSlabs(logic_model::House& house, const JoistedSlabs& layout)
{
    logic_model::Profile* joists = activeOrNewProfile(house, logic_model::Profile::kFloorBeams);
    for (int n = 0; n < layout.slabs; ++n) {
        const int index = house.addSlab(layout.levelStep * (n + 1), "Перекрытие");
        logic_model::Slab* slab = house.getSlab(index);
        std::list<int> members;
        for (int k = 0; k < layout.joistsPerSlab; ++k) {
            const double x = layout.span * (k + 0.5) / layout.joistsPerSlab;
            slab->addCoverBeam(logic_model::toModelPoint(PlanPoint(x, 0)),
                               logic_model::toModelPoint(PlanPoint(x, layout.span)), joists);
            members.push_back(k);
        }
        slab->addBeamsGroup(index, members, math::Extent(0, 0, layout.span, layout.span, 0, 0), true, "Б-1",
                            Point(layout.span + 500, layout.span / 2, 0));
    }
}

void addRoofs(logic_model::House& house, const HipRoofsWithTrusses& layout)
{
    activeOrNewProfile(house, logic_model::Profile::kRafters);
    for (int r = 0; r < layout.roofs; ++r) {
        house.addRoof("Кровля", 0);
        logic_model::Roof* roof = house.getRoof(house.getRoofsCount() - 1);
        const double x0 = r * (layout.width + 500);
        roof->createAutoRoof({Point(x0, 0, 0), Point(x0 + layout.width, 0, 0),
                              Point(x0 + layout.width, 0, layout.length), Point(x0, 0, layout.length)},
                             30);
        const int eave = longEave(*roof, layout.length);
        if (eave < 0)
            continue;
        const PlanPoint a = logic_model::toPlanPoint(roof->getWorldPoint(roof->getEdge(eave).getFirstIndex()));
        const PlanPoint b = logic_model::toPlanPoint(roof->getWorldPoint(roof->getEdge(eave).getSecondIndex()));
        const math::geometry2D::Vector along = (b - a).getNormalized();
        const double margin = (layout.length - layout.trussStep * (layout.trussesPerRoof - 1)) / 2;
        std::vector<int> surfaces;
        for (unsigned s = 0; s < roof->getSurfaceCount(); ++s)
            surfaces.push_back(static_cast<int>(s));
        roof->fillTrussesPerpendicular(eave, surfaces, layout.trussStep, 0, 0,
                                       {a + along * margin, b - along * margin});
        for (logic_model::Truss* truss : roof->getTrusses())
            truss->setLabelPlacement(PlanPoint(0, 0), math::geometry2D::Vector(300, 300));
    }
}

int trussCount(const logic_model::House& house)
{
    int count = 0;
    for (int r = 0; r < house.getRoofsCount(); ++r)
        count += static_cast<int>(house.getRoof(r)->getTrusses().size());
    return count;
}

}  // namespace model_testing
