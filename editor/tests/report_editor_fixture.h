#pragma once
// The report editor on a 1000 x 1000 drawing report, current in the editor
// manager, with a scripted label dialog; tools get model points directly.
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "editor/editors/report_editor.h"
#include "editor/editors_manager.h"
#include "editor/tests/editor_test_support.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"
#include "view2d/annotations/text_label.h"
#include "view2d/framework/polygon_2d.h"

namespace report_editor_test {

// Label dialog answers: the text typed (empty: OK on an empty text) or cancel.
class LabelDialogs : public model_editor::test::ScriptedDialogs {
public:
    struct Answer {
        bool ok;
        std::string text;
    };
    bool editTextLabel(View2D::Service::TextLabel& label, bool newLabel) override
    {
        offered.push_back(label.getText());
        newLabels += newLabel ? 1 : 0;
        if (answers.empty())
            return false;
        const Answer a = answers.front();
        answers.pop_front();
        if (!a.ok)
            return false;
        if (a.text != "=")
            label.setText(a.text);
        return !label.getText().empty();
    }
    bool canAsk(Dialog) const override { return true; }
    // "=" keeps the offered text.
    void answer(const std::string& text) { answers.push_back({true, text}); }
    void cancel() { answers.push_back({false, std::string()}); }

    std::deque<Answer> answers;
    std::vector<std::string> offered;
    int newLabels = 0;

    // ---- the roof editor's dialogs: each records what it was shown and
    // answers from its script (empty: cancelled).
    struct Values {
        bool ok;
        double a, b, c;
    };
    bool askRoofPoint(double& x, double& y, double& height) override
    {
        shown.push_back({true, x, y, height});
        return take(roofPoints, x, y, height);
    }
    bool askRoofOverhang(double& size) override
    {
        double unused = 0.0;
        shown.push_back({true, size, 0, 0});
        return take(overhangs, size, unused, unused);
    }
    bool askRoofShape(const std::vector<math::geometry3D::Point>& corners,
                      std::vector<math::geometry3D::Point>& points, std::vector<logic_model::RoofEdge>& edges) override
    {
        shapeCorners.push_back(corners);
        if (!shapeAnswer)
            return false;
        points = shapePoints;
        edges = shapeEdges;
        return true;
    }
    bool askSurfaceParams(double& height, double& angle, bool emptyHeight) override
    {
        shown.push_back({emptyHeight, height, angle, 0});
        double unused = 0.0;
        return take(surfaceParams, height, angle, unused);
    }
    bool askTrussFill(double& step, double& fromStart, double& fromEnd) override
    {
        shown.push_back({true, step, fromStart, fromEnd});
        return take(trussFills, step, fromStart, fromEnd);
    }

    std::deque<Values> roofPoints, overhangs, surfaceParams, trussFills;
    std::vector<Values> shown;
    std::vector<std::vector<math::geometry3D::Point>> shapeCorners;
    bool shapeAnswer = false;
    std::vector<math::geometry3D::Point> shapePoints;
    std::vector<logic_model::RoofEdge> shapeEdges;

private:
    static bool take(std::deque<Values>& script, double& a, double& b, double& c)
    {
        if (script.empty())
            return false;
        const Values v = script.front();
        script.pop_front();
        if (v.ok) {
            a = v.a;
            b = v.b;
            c = v.c;
        }
        return v.ok;
    }
};

// The mediator is made once for the whole test program, by whichever test
// comes first: every test program that holds these tests gives it the full
// report part from the start.
class ReportPartEnvironment : public ::testing::Environment {
public:
    void SetUp() override { View2D::installReportMediator(); }
};

class ReportEditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::ProjectSingleton::Instance().newProject();
        model_editor::EditorsManagerImpl::create();
        manager().currentEditor()->resize(400, 300);
        manager().switchEditor(0u);
    }
    void TearDown() override
    {
        model_editor::EditorsManagerImpl::destroy();
        logic_model::ProjectSingleton::Instance().newProject();
    }

    static model_editor::EditorsManagerImpl& manager() { return *model_editor::EditorsManagerImpl::Instance(); }
    static View2D::ReportMediator& reports() { return *View2D::reportMediator(); }
    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }

    // A laid-out drawing with its first page current, made the current report.
    logic_model::report::ReportSnap* addDrawing(const std::string& title = "План")
    {
        auto* report = new logic_model::report::ReportSnap();
        View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
        for (const math::geometry2D::Point& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(1000, 0),
                                                 math::geometry2D::Point(1000, 1000), math::geometry2D::Point(0, 1000)})
            outline.addPoint(p);
        report->getDrawSnap().addPrimitive(outline);
        report->setTitle(title);
        report->layout(true);
        report->setCurrentSheetIndex(0);
        reports().addReport(report);
        reports().setCurrentReport(report);
        return report;
    }
    // The drawing report current in the report editor, which is current.
    model_editor::ModelEditor& openDrawing()
    {
        drawing = addDrawing();
        manager().switchEditor(6u);
        return *manager().currentEditor();
    }
    static model_editor::ModelEditor& editor() { return *manager().currentEditor(); }
    static boost::shared_ptr<model_editor::Tool> tool() { return editor().getTool(); }
    static void click(double x, double y)
    {
        const auto t = tool();
        t->onMouseMove(x, y, 0);
        t->onLButtonDown(x, y, 0);
    }
    static void clicks(std::initializer_list<math::geometry2D::Point> points)
    {
        for (const auto& p : points)
            click(p.x, p.y);
    }
    static void doubleClick(double x, double y)
    {
        click(x, y);
        tool()->onLButtonDblClk(x, y, 0);
    }
    // Selects every view of the editor whose model element is one of these.
    static void selectElements(std::initializer_list<const void*> elements)
    {
        for (const auto& view : editor().getViews())
            for (const void* e : elements)
                if (view->getModelElement() == e)
                    view->select();
    }

    model_editor::test::RecordingFrame frame_;
    model_editor::test::RecordingSidePanel printPanel_{7};
    LabelDialogs dialogs_;
    logic_model::report::ReportSnap* drawing = nullptr;
};

}  // namespace report_editor_test
