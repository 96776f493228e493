/*
 * Turns a numeric tool code into a newly made tool bound to the given editor, so no gesture state
 * carries over between calls.
 */
#include "editor/tools/common_tools.h"

#include <boost/make_shared.hpp>

#include "editor/tools/canvas_tools.h"
#include "editor/tools/line_tool.h"
#include "editor/tools/move_tool.h"
#include "editor/tools/segment_tools.h"
#include "editor/tools/select_tools.h"

namespace model_editor {

ToolPtr makeCommonTool(unsigned id, ModelEditor& editor)
{
    switch (id) {
    case 1:
        return boost::make_shared<SelectTool>(editor);
    // The dimension tools ask setTool for code 2 when they end, so this number can't be changed on
    // its own.
    case 2:
        return boost::make_shared<SelectRectTool>(editor);
    case 3:
        return boost::make_shared<MoveCanvasTool>(editor);
    case 4:
        return boost::make_shared<ZoomCanvasTool>(editor);
    case 5:
        return boost::make_shared<MeasureTool>(editor);
    case 6:
        return boost::make_shared<MoveTool>(editor);
    case 7:
        return boost::make_shared<AddSegmentTool>(editor);
    case 8:
        return boost::make_shared<DelSegmentTool>(editor);
    case 9:
        return boost::make_shared<CopyTool>(editor);
    default:
        // Codes such as 0 or 10 end here, so test the result before using it.
        return ToolPtr();
    }
}

}  // namespace model_editor
