#pragma once
// Small stand-ins for the model's element kinds and for the services the program
// installs, shared by the model-core tests.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/editor_services.h"
#include "model/core/model_element.h"
#include "model/core/project.h"
#include "model/core/report_root.h"

namespace model_test {

// An element that records what reaches it.
class ProbeElement : public logic_model::ModelElement {
public:
    explicit ProbeElement(logic_model::ModelElement* parent = nullptr) : ModelElement(parent)
    {
        resetUpdateState();
        clearChangePending();
    }
    ProbeElement(const ProbeElement& other) : ModelElement(other), frame(other.frame) {}
    ProbeElement& operator=(const ProbeElement&) = default;

    math::geometry3D::Affine localTransform() const override { return frame; }
    void onChildChanged(logic_model::ModelElement* source) override
    {
        received.push_back(source);
        if (onChild)
            onChild(source);
    }
    void onBeginUpdate() override { ++beginHooks; }
    void onEndUpdate() override { ++endHooks; }

    math::geometry3D::Affine frame;
    std::vector<logic_model::ModelElement*> received;
    std::function<void(logic_model::ModelElement*)> onChild;
    int beginHooks = 0;
    int endHooks = 0;
};

// The active editor, as the editor manager would report it.
class FakeEditors : public logic_model::EditorServices {
public:
    int currentEditorKind() const override { return kind; }
    int kind = logic_model::PlanEditor;
};

// A report with one value, enough to tell copies apart.
class ValueReport : public logic_model::report::ReportRoot {
public:
    explicit ValueReport(int v) : value(v) {}
    std::unique_ptr<ReportRoot> clone() const override { return std::make_unique<ValueReport>(*this); }
    int value;
};

// Starts every test from a new project with the plan editor active.
class ProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        logic_model::installEditorServices(&editors);
        project().newProject();
        logic_model::g_serializing = 0;
    }
    void TearDown() override
    {
        logic_model::g_serializing = 0;
        project().newProject();
        logic_model::installEditorServices(nullptr);
    }

    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    static logic_model::House& house() { return *project().getHouse(); }

    FakeEditors editors;
};

}  // namespace model_test
