#pragma once
// The program's status bar service: panes addressed by name over the main
// frame's status bar. "main" (number 0) stretches over the free width and
// shows the cursor position, "delta" (1) the running measures of a gesture;
// the program adds "этаж" (2) and "сообщение" (3), where commands say what
// they did, which shares the free width with "main". A pane's number is also
// its position.
#include "editor/status_bar.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gui_impl {

// How one pane is laid out: its number, whether it takes the free width,
// its width in pixels otherwise; a pane that takes the free width shares it
// with the others by its width as a weight (0 counts as 1).
struct StatusPane {
    int number = 0;
    bool stretched = false;
    int width = 0;
};

inline bool operator==(const StatusPane& a, const StatusPane& b) {
    return a.number == b.number && a.stretched == b.stretched && a.width == b.width;
}

// The toolkit's status bar as the service drives it.
class StatusBarControl {
public:
    virtual ~StatusBarControl() = default;
    // Replaces every pane; the panes start without text.
    virtual void setPanes(const std::vector<StatusPane>& panes) = 0;
    // Shows the text in the pane at that position at once.
    virtual void setPaneText(int position, const std::string& text) = 0;
};

// The pane table and the attached control.
class StatusBarPanes {
public:
    StatusBarPanes();

    void setStatusBar(StatusBarControl* control) { control_ = control; }
    StatusBarControl* statusBar() const { return control_; }

    // -1 for a name not in the table.
    int numberOf(const std::string& name) const;
    // False when the name is there already.
    bool add(const std::string& name);
    // The panes in order of number, as the control is laid out.
    std::vector<StatusPane> layout() const;
    // Lays the attached control out again.
    void applyLayout() const;

private:
    StatusBarControl* control_ = nullptr;
    std::map<std::string, int> numbers_;
};

// Where the user's work stands: the project's changes so far, the current
// editor and whether the 3D view or the editor's plan is shown. A command's
// message is about the work as it stood then: "Вид сохранён" is stale once
// the user has gone back from the 3D view to the plan.
struct WorkPoint {
    unsigned long changes = 0;
    int editor = -1;
    int viewMode = 0;
};

inline bool operator==(const WorkPoint& a, const WorkPoint& b) {
    return a.changes == b.changes && a.editor == b.editor && a.viewMode == b.viewMode;
}

// The project singleton's changes and the editor manager's current editor.
WorkPoint currentWorkPoint();

class StatusBarImpl : public gui::IStatusBar {
public:
    using Where = std::function<WorkPoint()>;
    explicit StatusBarImpl(Where where = currentWorkPoint) : where_(std::move(where)) {}

    void setPaneText(const std::string& text, const std::string& pane) override;
    void setText(const std::string& text) override;
    void addPane(const std::string& name) override;

    // A command's message ("Сохранено в …", "Чаши пересчитаны") stands until
    // the next edit or editor switch, which make it stale; the program calls
    // this whenever it is idle, and the stale message goes.
    void expireMessage();
    // The program's view of where the work stands, set once its main view
    // exists (the project and the editors alone do not know the view mode).
    void setWhere(Where where) { where_ = std::move(where); }

    // Null detaches (the frame does so before its window goes away).
    void attach(StatusBarControl* control);
    const StatusBarPanes& panes() const { return panes_; }

    // The program's one service: created on the first call, installed as
    // gui::IStatusBar, attached to the frame's control.
    static void attachStatusBar(StatusBarControl* control);
    static StatusBarImpl& programInstance();

private:
    StatusBarPanes panes_;
    Where where_;
    // Where the work stood when the message pane got its text; none while
    // it is empty.
    std::optional<WorkPoint> messageAt_;
};

}  // namespace gui_impl
