#pragma once
// The tools of the foundation editor: a band along a line, round a rectangle
// or along a broken line; a plate of a rectangle or of a closed outline; a
// square pillar plate round a click. Each makes one mediator call and
// refreshes the current editor. Points are plan points.
#include "editor/tools/broken_line_tool.h"
#include "editor/tools/click_tool.h"
#include "editor/tools/line_tool.h"
#include "editor/tools/rect_tools.h"

namespace model_editor {

// 40
class AddBasementBandLineTool : public LineTool {
public:
    explicit AddBasementBandLineTool(ModelEditor& editor) : LineTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

// 41: four bands round the rectangle.
class AddBasementBandRectTool : public RectTwoClickTool {
public:
    explicit AddBasementBandRectTool(ModelEditor& editor) : RectTwoClickTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

// 42: one band per segment; a line closed on its first point closes the ring.
class AddBasementBandBrLineTool : public BrokenLineTool {
public:
    explicit AddBasementBandBrLineTool(ModelEditor& editor) : BrokenLineTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

// 43
class AddBasementPlateRectTool : public RectTwoClickTool {
public:
    explicit AddBasementPlateRectTool(ModelEditor& editor) : RectTwoClickTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

// 44: the closing click repeats the first point and is dropped; an outline
// crossing itself is dropped silently.
class AddBasementPlateBrLineTool : public BrokenLineTool {
public:
    explicit AddBasementPlateBrLineTool(ModelEditor& editor) : BrokenLineTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

// 45: an embedded board ("Закладная доска", "ЗД") of the project's board size
// along the line, on the foundation.
class AddSubBeamTool : public LineTool {
public:
    explicit AddSubBeamTool(ModelEditor& editor) : LineTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

// 46: a square plate as wide as the project's foundation is thick, centred on
// the click.
class AddPlateColumnTool : public ClickTool {
public:
    explicit AddPlateColumnTool(ModelEditor& editor) : ClickTool(editor) {}
    std::string prompt() const override;
    void apply() override;
};

}  // namespace model_editor
