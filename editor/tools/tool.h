#pragma once
// The interface of every editing tool. The editor turns window events into
// model points (snapped, Shift-rounded or typed) and hands them to its current
// tool; the tool collects a gesture and, when it is complete, changes the
// model through the 2D mediator.
//
// Points are model coordinates of the editor's plane. flags are the mouse key
// flags (kShiftFlag, kControlFlag); the editor passes 0 for moves, hovers,
// double clicks and typed points. key is a virtual-key code.
//
// A tool may replace itself (setTool from inside its own handler): the editor
// keeps a local copy of the tool's shared pointer for the length of every
// call, and the tool touches none of its own state after such a call.
#include <boost/shared_ptr.hpp>

#include <string>

namespace model_editor {

class View;

// Mouse key flags.
enum MouseFlags : int {
    kShiftFlag = 4,
    kControlFlag = 8,
};

// getId answers of the tools the editor's users tell apart.
enum ToolId : int {
    kOtherToolId = 0,
    kSelectToolId = 1,
    kSelectRectToolId = 2,
    kMoveCanvasToolId = 3,
};

class Tool {
public:
    virtual ~Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    // The feedback view the editor draws above the element views; by default
    // one that draws nothing.
    virtual boost::shared_ptr<View> createView();
    virtual void onMouseMove(double x, double y, int flags);
    virtual void onMouseHover(double x, double y, int flags);
    virtual void onLButtonDblClk(double x, double y, int flags);
    virtual void onLButtonUp(double x, double y, int flags);
    virtual void onLButtonDown(double x, double y, int flags);
    // Abandons the gesture.
    virtual void onRButtonDown(double x, double y, int flags);
    virtual void onKeyDown(int key, int repeat, int flags);
    // kSelectToolId, kSelectRectToolId, kMoveCanvasToolId or kOtherToolId.
    virtual int getId() const { return kOtherToolId; }
    // What the tool waits for, as the status line tells it while the tool
    // is in hand ("Укажите начало стены. Пробел — точные координаты"); empty
    // for a tool that only picks, measures or moves the view.
    virtual std::string prompt() const { return {}; }
    // Abandons the gesture in progress (Esc, right click, end of finish).
    virtual void cancel() = 0;
    // Completes the gesture.
    virtual void finish() = 0;

protected:
    Tool() = default;
};

using ToolPtr = boost::shared_ptr<Tool>;

// A tool's prompt for a point: Space (and the keypad's *) opens the exact
// coordinates of the point instead of a click.
std::string pointPrompt(const std::string& ask);

}  // namespace model_editor
