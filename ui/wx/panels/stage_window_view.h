#pragma once
// The step window of the multi-stage tools: a borderless modeless window
// with the step list, the hint and "Назад", "Отмена", "Дальше", at the
// view's left edge 50 pixels below its top. It shows gui::MultiStageToolDlg.
#include <functional>

#include <wx/frame.h>

#include "ui/panels/multi_stage_tool_dlg.h"

class wxButton;
class wxListBox;
class wxStaticText;

namespace gui {

class WxStageWindow : public wxFrame {
public:
    WxStageWindow(wxWindow* parent, std::function<wxRect()> viewOnScreen);
    MultiStageToolDlg& model() { return model_; }

private:
    static constexpr int kTextWidth = 250;
    static constexpr int kListHeight = 200;
    static constexpr int kHintHeight = 60;
    // Room for the list's own margins and a scroll bar beside the longest name.
    static constexpr int kListPadding = 30;

    void refresh();
    void fitTexts();

    MultiStageToolDlg model_;
    std::function<wxRect()> viewOnScreen_;
    wxListBox* stages_ = nullptr;
    wxStaticText* hint_ = nullptr;
    wxButton* back_ = nullptr;
    wxButton* next_ = nullptr;
};

}  // namespace gui
