#pragma once
// Pointer events of the report scene go to its current tool; no tool of this
// system does anything with them yet.
#include <cstdint>

#include "view2d/framework/event_subject.h"

namespace View3D {

class Tool {
public:
    virtual ~Tool() = default;
    virtual void draw() {}
    virtual void onMouseMove(double /*x*/, double /*y*/) {}
    virtual void onLButtonUp(double /*x*/, double /*y*/) {}
    virtual void onLButtonDblClk(double /*x*/, double /*y*/) {}
    virtual void onLButtonDown(double /*x*/, double /*y*/) {}
    virtual void onRButtonDown(double /*x*/, double /*y*/) {}
    virtual void cancel() {}
};

class NullTool : public Tool {
public:
    // The one instance every editor starts with.
    static NullTool& instance()
    {
        static NullTool tool;
        return tool;
    }
};

class Editor : public model_editor::IEventSubject {
public:
    virtual void onMouseMove(double x, double y) { tool_->onMouseMove(x, y); }
    virtual void onLButtonUp(double x, double y) { tool_->onLButtonUp(x, y); }
    virtual void onLButtonDblClk(double x, double y) { tool_->onLButtonDblClk(x, y); }
    virtual void onLButtonDown(double x, double y) { tool_->onLButtonDown(x, y); }
    virtual void onRButtonDown(double x, double y) { tool_->onRButtonDown(x, y); }
    virtual void drawTool() { tool_->draw(); }
    // What the item under the window point stands for; 0 for nothing.
    virtual std::intptr_t pickId(double /*x*/, double /*y*/) { return 0; }

    Tool* getTool() const { return tool_; }
    // Null puts the null tool back.
    void setTool(Tool* tool) { tool_ = tool ? tool : &NullTool::instance(); }

private:
    Tool* tool_ = &NullTool::instance();
};

}  // namespace View3D
