#pragma once
// What the slab, roof, label and report dialog views share: text in both
// directions, drop-down lists from a model's entries, and the form of
// labelled number edits over OK and Cancel most of them are.
#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class wxBoxSizer;
class wxChoice;
class wxFlexGridSizer;
class wxTextCtrl;
class wxWindow;

namespace gui {

wxString text(const char* utf8);
wxString text(const std::string& utf8);
std::string utf8(const wxTextCtrl* edit);

// A drop-down list of the entries with the selected one chosen (none when it
// names no entry).
wxChoice* choiceOf(wxWindow* parent, const std::vector<std::string>& entries, int selected);

// Shows a View of the model modally; true when the user confirmed.
template <class View, class Model>
bool confirmedIn(wxWindow* parent, Model& model) {
    View view(parent, model);
    return view.ShowModal() == wxID_OK;
}

// Labelled edits in a "label edit unit" grid over OK and Cancel; confirm
// answers -1 to close with OK, an edit's index to focus it, -2 to stay.
class Form : public wxDialog {
public:
    Form(wxWindow* parent, const char* title);

    // Number edits filter no keys: the model reads the whole text, so a
    // mistyped letter or a minus is named to the user, never dropped.
    enum Kind { Plain, Right };
    wxTextCtrl* field(const char* label, const std::string& value, const char* unit, Kind kind = Right,
                      wxWindow* box = nullptr, wxFlexGridSizer* grid = nullptr);

    wxBoxSizer* column() { return column_; }

    void finish(std::function<int()> confirm, const char* okLabel = "OK", int okId = wxID_OK,
                const char* cancelLabel = "Отмена", int cancelId = wxID_CANCEL);

    // Enter and Esc leave the dialog open; only its buttons end it.
    void onlyButtonsClose(bool closeBoxCancels);

private:
    wxBoxSizer* column_;
    wxFlexGridSizer* grid_;
    std::vector<wxTextCtrl*> edits_;
};

}  // namespace gui
