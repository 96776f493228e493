/*
 * Keeps the table of named status bar panes and sends texts to the control by pane number.
 * StatusBarPanes assigns the numbers and turns them into a layout, which is applied again when a
 * pane is added or a control attached. StatusBarImpl routes texts through that table and remembers
 * the work point at which a message was shown, so that expireMessage can clear it once the work
 * has moved on.
 */
#include "ui/frame/status_bar.h"

#include "editor/editors_manager.h"
#include "model/core/project.h"

#include <algorithm>

namespace gui_impl {

namespace {

constexpr int kDeltaWidth = 250;
constexpr int kOtherWidth = 240;
// The shares of the free width: the cursor position's text is some forty
// letters, a command's message up to seventy.
constexpr int kMainShare = 3;
constexpr int kMessageShare = 5;

}  // namespace

StatusBarPanes::StatusBarPanes() : numbers_{{"main", 0}, {"delta", 1}} {}

int StatusBarPanes::numberOf(const std::string& name) const {
    const auto found = numbers_.find(name);
    return found == numbers_.end() ? -1 : found->second;
}

bool StatusBarPanes::add(const std::string& name) {
    if (numbers_.count(name))
        return false;
    // Numbers start after the built-in 0 and 1, so the first added pane gets 2 and the next 3.
    int largest = 0;
    for (const auto& entry : numbers_)
        largest = std::max(largest, entry.second);
    numbers_.emplace(name, largest + 1);
    return true;
}

// If the fixed panes leave 800 units free, the shares 3 and 5 give the main pane 300 and the
// message pane 500.
std::vector<StatusPane> StatusBarPanes::layout() const {
    std::vector<StatusPane> panes;
    for (const auto& [name, number] : numbers_) {
        if (name == "main")
            panes.push_back({number, true, kMainShare});
        else if (name == gui::kMessagePane)
            panes.push_back({number, true, kMessageShare});
        else if (name == "delta")
            panes.push_back({number, false, kDeltaWidth});
        else
            panes.push_back({number, false, kOtherWidth});
    }
    // The table is keyed by name, so walking it need not follow the pane numbers that setPaneText
    // uses.
    std::sort(panes.begin(), panes.end(),
              [](const StatusPane& a, const StatusPane& b) { return a.number < b.number; });
    return panes;
}

void StatusBarPanes::applyLayout() const {
    if (control_)
        control_->setPanes(layout());
}

WorkPoint currentWorkPoint() {
    WorkPoint point;
    point.changes = logic_model::ProjectSingleton::Instance().changeCount();
    // Without an editors manager the editor field keeps its default.
    if (const model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance())
        point.editor = manager->currentEditorKind();
    return point;
}

void StatusBarImpl::setPaneText(const std::string& text, const std::string& pane) {
    if (pane == gui::kMessagePane) {
        // Dropping the old mark first means that an empty text, or a missing where_, leaves
        // nothing to expire.
        messageAt_.reset();
        if (!text.empty() && where_)
            messageAt_ = where_();
    }
    const int number = panes_.numberOf(pane);
    // Text for an unknown pane name (number -1) is dropped, as is any text while no control is
    // attached.
    if (number >= 0 && panes_.statusBar())
        panes_.statusBar()->setPaneText(number, text);
}

void StatusBarImpl::expireMessage() {
    // Clearing goes through setPaneText, which also resets the mark, so a repeated call does
    // nothing.
    if (messageAt_ && where_ && !(*messageAt_ == where_()))
        setPaneText({}, gui::kMessagePane);
}

void StatusBarImpl::setText(const std::string& text) {
    // Pane 0 is "main", as set in the StatusBarPanes constructor.
    if (panes_.statusBar())
        panes_.statusBar()->setPaneText(0, text);
}

void StatusBarImpl::addPane(const std::string& name) {
    if (panes_.add(name))
        panes_.applyLayout();
}

void StatusBarImpl::attach(StatusBarControl* control) {
    panes_.setStatusBar(control);
    // The control comes with panes of its own; it gets the table's at once,
    // so no text is ever sent to a pane it does not have.
    panes_.applyLayout();
}

StatusBarImpl& StatusBarImpl::programInstance() {
    static StatusBarImpl instance;
    return instance;
}

void StatusBarImpl::attachStatusBar(StatusBarControl* control) {
    StatusBarImpl& service = programInstance();
    // The layout is applied before the service is installed; a null control uninstalls it.
    service.attach(control);
    gui::IStatusBar::install(control ? &service : nullptr);
}

}  // namespace gui_impl
