#pragma once
// The roof editor on a house of four log walls, 6 x 9 m, under a gable roof
// of trusses 1 m apart, with profiles for rafters, valley and ridge beams.
// The roof editor is current; tools get model points directly.
#include <cmath>
#include <string>

#include "editor/editors/roof/roof_edits.h"
#include "editor/editors/roof_editor.h"
#include "editor/tests/report_editor_fixture.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/roof/roof_shapes.h"
#include "model/roof/truss.h"
#include "model/walls/beam_profile.h"

namespace roof_editor_test {

using Point3 = math::geometry3D::Point;

// The roof's eave along the house's length: lowest and 9 m or longer.
inline int longEave(const logic_model::Roof& roof)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point3 a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point3 b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        if (std::fabs(a.y() - lowest) < 1 && std::fabs(b.y() - lowest) < 1 && (b - a).length() > 9000)
            return e;
    }
    return -1;
}

// The ridge: the highest edge.
inline int ridgeEdge(const logic_model::Roof& roof)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point3 a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point3 b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        if (std::fabs(a.y() - highest) < 1 && std::fabs(b.y() - highest) < 1)
            return e;
    }
    return -1;
}

// A gable roof at `base` over the walls of a length x width box from the
// origin, its eaves 300 out; its index.
inline int addGableRoof(logic_model::House& house, double base, double length, double width)
{
    logic_model::HouseUpdateGuard guard;
    house.addRoof("Крыша", base);
    const int index = house.getRoofsCount() - 1;
    logic_model::RoofShape2SlopingSurfaces gable;
    gable.setContour({Point3(-300, 0, -300), Point3(length + 300, 0, -300), Point3(length + 300, 0, width + 300),
                      Point3(-300, 0, width + 300)});
    gable.generate(true);
    model_editor::roof_edits::setRoofContour(index, gable.getPoints(), gable.getEdges());
    return index;
}

// Walls, a gable roof over them at `base`, trusses when asked.
inline void buildGableHouse(logic_model::House& house, double base, bool trusses)
{
    logic_model::ProfileLibrary& library = *house.getProfileLibrary();
    library.addProfile(logic_model::Profile());
    for (int kind : {logic_model::Profile::kRafters, logic_model::Profile::kValleyBeams,
                     logic_model::Profile::kRidgeBeams}) {
        logic_model::Profile p;
        p.setKind(kind);
        p.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Брус", "Бр"));
        library.addProfile(p);
    }
    const Point3 corners[] = {Point3(0, 0, 0), Point3(9000, 0, 0), Point3(9000, 0, 6000), Point3(0, 0, 6000)};
    logic_model::HouseUpdateGuard guard;
    for (int i = 0; i < 4; ++i)
        house.createWall(corners[i], corners[(i + 1) % 4], 0, 14);
    const int index = addGableRoof(house, base, 9000, 6000);
    logic_model::Roof* roof = house.getRoof(index);
    const int eave = longEave(*roof);
    if (trusses && eave >= 0) {
        std::vector<int> surfaces;
        for (unsigned s = 0; s < roof->getSurfaceCount(); ++s)
            surfaces.push_back(static_cast<int>(s));
        const math::geometry2D::Point a = View2D::toPlanPoint(roof->getWorldPoint(roof->getEdge(eave).getFirstIndex()));
        const math::geometry2D::Point b = View2D::toPlanPoint(roof->getWorldPoint(roof->getEdge(eave).getSecondIndex()));
        const math::geometry2D::Vector along = (b - a).getNormalized();
        roof->fillTrussesPerpendicular(eave, surfaces, 1000, 0, 0, {a + along * 300, b - along * 300});
    }
    house.setActiveRoofIndex(house.getRoofsCount() - 1);
}

class RoofEditorFixture : public report_editor_test::ReportEditorFixture {
protected:
    void openRoof(double base = 3000.0, bool trusses = true)
    {
        buildGableHouse(*project().getHouse(), base, trusses);
        manager().switchEditor(2u);
    }
    model_editor::RoofEditor& roofEditor() { return static_cast<model_editor::RoofEditor&>(editor()); }
    logic_model::Roof& roof() { return *project().getHouse()->getRoof(roofEditor().getCurrentRoof()); }
    // Selects the views of the kind that pass the test.
    template <class Test>
    void selectViews(int kind, Test test)
    {
        model_editor::ViewList views;
        editor().getViewsOfKind(kind, views);
        for (const auto& view : views)
            if (test(*view))
                view->select();
    }
};

}  // namespace roof_editor_test
