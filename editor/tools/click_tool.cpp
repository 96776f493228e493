/*
 * Applies a one-click tool as soon as the button goes down, and shows the cursor's coordinates
 * until then.
 */
#include "editor/tools/click_tool.h"

#include <locale>
#include <sstream>

#include "editor/tools/gesture_text.h"

namespace model_editor {

void ClickTool::onMouseMove(double x, double y, int)
{
    std::ostringstream text;
    // Keeps the decimal point and ungrouped digits whatever the global locale.
    text.imbue(std::locale::classic());
    text << "x=" << x << ", y=" << y;
    showDelta(text.str());
}

void ClickTool::onLButtonDown(double x, double y, int)
{
    point_.set(x, y);
    finish();
}

void ClickTool::finish()
{
    apply();
    cancel();
}

void ClickTool::cancel() { clearDelta(); }

}  // namespace model_editor
