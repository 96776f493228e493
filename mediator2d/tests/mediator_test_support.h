#pragma once
// Recording stand-ins for what the mediator reaches in higher layers (editor
// manager, dialogs, main window, editor kind) and a fixture that starts every
// test from a new project with the mediator made and the fakes installed.
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/editor_services.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/main_window_services.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_profile.h"
#include "model/walls/wall.h"

namespace mediator_test {

using math::geometry3D::Point;

// The active editor's kind, which picks the undo history (0 plan, 1 wall editor).
class FakeEditorKind : public logic_model::EditorServices {
public:
    int currentEditorKind() const override { return kind; }
    int kind = logic_model::PlanEditor;
};

class FakeMainWindow : public logic_model::MainWindowServices {
public:
    void setTitle(const std::string& text) override { titles.push_back(text); }
    void setModified(bool marked) override { modified = marked; }
    std::vector<std::string> titles;
    bool modified = false;
};

// Records every call in order ("update", "render", "switch 0", "roof -1",
// "refresh", "selected 1", "views 1 0"); answers the view queries from the
// lists a test puts in.
class FakeEditorManager : public View2D::EditorManagerServices {
public:
    void updateCurrentEditor() override
    {
        calls.push_back("update");
        if (onUpdate)
            onUpdate();
    }
    void renderCurrentEditor() override { calls.push_back("render"); }
    void rebuildCurrentEditorViews() override { calls.push_back("rebuild"); }
    void switchEditor(int index) override { calls.push_back("switch " + std::to_string(index)); }
    void setCurrentRoof(int index) override { calls.push_back("roof " + std::to_string(index)); }
    void refreshAxisWalls() override
    {
        calls.push_back("refresh");
        if (onRefresh)
            onRefresh();
    }
    void getSelectedViews(int kind, model_editor::ViewList& out) override
    {
        calls.push_back("selected " + std::to_string(kind));
        const auto found = selected.find(kind);
        if (found != selected.end())
            out.insert(out.end(), found->second.begin(), found->second.end());
    }
    void getViewsOfKind(int editorIndex, int kind, model_editor::ViewList& out) override
    {
        calls.push_back("views " + std::to_string(editorIndex) + " " + std::to_string(kind));
        const auto found = editorViews.find({editorIndex, kind});
        if (found != editorViews.end())
            out.insert(out.end(), found->second.begin(), found->second.end());
    }

    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    std::vector<std::string> calls;
    // Selected views of the current editor by view kind.
    std::map<int, model_editor::ViewList> selected;
    // Views of an editor by (editor index, view kind).
    std::map<std::pair<int, int>, model_editor::ViewList> editorViews;
    std::function<void()> onUpdate;
    std::function<void()> onRefresh;
};

// Records what each dialog was opened with and answers as scripted.
class FakeDialogs : public View2D::MediatorDialogs {
public:
    void showProfileLibrary(int kind) override
    {
        profileLibraryKinds.push_back(kind);
        if (onProfileLibrary)
            onProfileLibrary(kind);
    }
    void editBeamEnds(const std::list<logic_model::Beam*>& logs) override { beamEndLogs.push_back(logs); }
    bool editEmbrasure(View2D::EmbrasureDialogRequest& request) override
    {
        embrasureRequests.push_back(request);
        if (onEmbrasure)
            onEmbrasure(request);
        return embrasureAnswer;
    }

    // Unscripted, each of these answers Cancel.
    bool editBandLedges(View2D::BandLedgesRequest& request) override
    {
        bandLedgeRequests.push_back(request);
        return onBandLedges ? onBandLedges(request) : false;
    }
    bool askBeamLevel(View2D::BeamLevelRequest& request) override
    {
        beamLevelRequests.push_back(request);
        return onBeamLevel ? onBeamLevel(request) : false;
    }
    bool editFloorThickness(double& thickness) override
    {
        floorThicknesses.push_back(thickness);
        return onFloorThickness ? onFloorThickness(thickness) : false;
    }

    bool editTextLabel(View2D::TextLabelRequest& request) override
    {
        textLabelRequests.push_back(request);
        return onTextLabel ? onTextLabel(request) : false;
    }

    bool editColumn(View2D::ColumnDialogRequest& request) override
    {
        columnRequests.push_back(request);
        return onColumn ? onColumn(request) : false;
    }
    bool editStairs(View2D::StairsDialogRequest& request) override
    {
        stairsRequests.push_back(request);
        return onStairs ? onStairs(request) : false;
    }

    std::vector<View2D::ColumnDialogRequest> columnRequests;
    std::function<bool(View2D::ColumnDialogRequest&)> onColumn;
    std::vector<View2D::StairsDialogRequest> stairsRequests;
    std::function<bool(View2D::StairsDialogRequest&)> onStairs;
    std::vector<View2D::TextLabelRequest> textLabelRequests;
    std::function<bool(View2D::TextLabelRequest&)> onTextLabel;
    std::vector<View2D::BandLedgesRequest> bandLedgeRequests;
    std::vector<View2D::BeamLevelRequest> beamLevelRequests;
    std::vector<double> floorThicknesses;
    std::function<bool(View2D::BandLedgesRequest&)> onBandLedges;
    std::function<bool(View2D::BeamLevelRequest&)> onBeamLevel;
    std::function<bool(double&)> onFloorThickness;
    std::vector<int> profileLibraryKinds;
    std::vector<std::list<logic_model::Beam*>> beamEndLogs;
    // Copies as the dialog received them, before the script edited them.
    std::vector<View2D::EmbrasureDialogRequest> embrasureRequests;
    bool embrasureAnswer = true;  // OK
    std::function<void(int)> onProfileLibrary;
    std::function<void(View2D::EmbrasureDialogRequest&)> onEmbrasure;
};

// A new project with the mediator made, the fakes installed (plan editor
// active, so the project keeps undo steps) and no wall profile yet.
class MediatorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::installEditorServices(&editorKind);
        logic_model::installMainWindowServices(&mainWindow);
        View2D::installEditorManagerServices(&editors);
        View2D::installMediatorDialogs(&dialogs);
        project().newProject();
        logic_model::g_serializing = 0;
    }
    void TearDown() override
    {
        logic_model::g_serializing = 0;
        project().newProject();
        View2D::installMediatorDialogs(nullptr);
        View2D::installEditorManagerServices(nullptr);
        logic_model::installMainWindowServices(nullptr);
        logic_model::installEditorServices(nullptr);
    }

    static View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }
    static View2D::WallsMediator& walls() { return *mediator().walls; }
    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    static logic_model::House& house() { return *project().getHouse(); }

    // The default log profile (round 220, row height 170) as the active wall profile.
    logic_model::Profile* addWallProfile()
    {
        return house().getProfileLibrary()->addProfile(logic_model::Profile());
    }
    // A profile of the kind as the active one of its kind: the kind's default
    // section, or the one given.
    static void addProfileOfKind(int kind, const std::optional<logic_model::BeamProfile>& section = std::nullopt)
    {
        logic_model::Profile profile;
        profile.setKind(kind);
        if (section)
            profile.setSection(*section);
        house().getProfileLibrary()->addProfile(profile);
    }
    static void addColumnProfile() { addProfileOfKind(logic_model::Profile::kColumns); }
    // Joists 50 x 200.
    static void addJoistProfile()
    {
        addProfileOfKind(logic_model::Profile::kFloorBeams,
                         logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
    }
    // Rafters 50 x 150.
    static void addRafterProfile()
    {
        addProfileOfKind(logic_model::Profile::kRafters, logic_model::BeamProfile(50, 150, 150, 0.0, "Стропило", "Ст"));
    }
    // A floor of the given thickness over the plan outline (at level 0 until
    // the test sets its level).
    static logic_model::Floor planFloor(const std::vector<math::geometry2D::Point>& outline, double thickness)
    {
        std::vector<Point> model;
        View2D::Logic2DMediatorImpl::toModelPoints(outline.begin(), outline.end(), model);
        logic_model::Floor floor;
        floor.setOutline(model);
        floor.setThickness(thickness);
        return floor;
    }
    // A wall from a to b (model points), courses 0 .. last filled, in one
    // bracket of its own; needs an active wall profile.
    logic_model::Wall* drawWall(const Point& a, const Point& b, int last = 9)
    {
        logic_model::HouseUpdateGuard guard;
        house().createWall(a, b, 0, last);
        return house().getWall(house().getWallsCount() - 1);
    }

    FakeEditorKind editorKind;
    FakeMainWindow mainWindow;
    FakeEditorManager editors;
    FakeDialogs dialogs;
};

}  // namespace mediator_test
