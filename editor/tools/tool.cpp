/*
 * Gives each event handler a default that ignores its event, so a concrete tool overrides just the
 * ones its gesture needs.
 */
#include "editor/tools/tool.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/null_tool_view.h"

namespace model_editor {

boost::shared_ptr<View> Tool::createView() { return boost::make_shared<View2D::NullToolView>(this); }

void Tool::onMouseMove(double, double, int) {}
void Tool::onMouseHover(double, double, int) {}
void Tool::onLButtonDblClk(double, double, int) {}
void Tool::onLButtonUp(double, double, int) {}
void Tool::onLButtonDown(double, double, int) {}
// Unlike the other default handlers this one acts, ending in the subclass's own cancel().
void Tool::onRButtonDown(double, double, int) { cancel(); }
void Tool::onKeyDown(int, int, int) {}

std::string pointPrompt(const std::string& ask) { return ask + ". Пробел — точные координаты"; }

}  // namespace model_editor
