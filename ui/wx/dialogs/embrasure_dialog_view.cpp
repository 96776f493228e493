/*
 * Runs two modal wx dialogs: one edits the position, contour, size and kind of a wall opening, the
 * other the grooves and flat cut of its edges. The views keep no values of their own: a control's
 * handler passes the input to the model and then reads back whatever the model derived from it,
 * such as the other unit or the summary lines. The opening dialog works on a local model that is
 * filled from the request before the view is built and written back only after OK. The cut dialog
 * works directly on the caller's model. In both, OK closes the window only if the model confirms;
 * otherwise the refused field is shown and the dialog stays open.
 */
#include "ui/wx/dialogs/embrasure_dialog_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>
#include <string>

#include "model/core/house.h"
#include "platform/wx/wx_ui.h"
#include "ui/dialogs/embrasure_dialog.h"
#include "ui/session/log.h"
#include "ui/wx/common/choice_entries.h"
#include "ui/wx/common/field_leave_checks.h"
#include "ui/wx/common/refused_field.h"
#include "ui/wx/dialogs/beam_ends_dialog_view.h"
#include "ui/wx/common/ok_cancel_buttons.h"

namespace gui {

namespace {

constexpr int kIconSize = 32;
constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 120;

// The literals here are Cyrillic UTF-8, so they are converted explicitly; the plain wxString
// constructor would decode them by the current locale.
wxString text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

// The picture of a contour kind scaled into the box; an empty picture, and a
// log line, when its file is missing.
wxImage contourPicture(const std::string& path, int width, int height) {
    wxImage image;
    // The existence test comes first and short-circuits, so LoadFile, which reports its own errors
    // through wx, is not tried on a missing file. A file that exists but does not decode as PNG
    // takes the same fallback.
    if (!std::filesystem::exists(path) || !image.LoadFile(platform::fromUtf8(path), wxBITMAP_TYPE_PNG)) {
        if (AppLog* log = AppLog::current())
            log->writeLine("Нет рисунка контура проема: " + path);
        // The fallback is a white image of the full box size, so callers can centre it with zero
        // offset and need no separate failure path.
        image.Create(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
        return image;
    }
    // The smaller ratio keeps the proportions and fits both sides: a 400x200 picture in a 160x120
    // box gives min(0.4, 0.6) = 0.4, so 160x80. Small pictures are enlarged by the same rule.
    const double scale = std::min(double(width) / image.GetWidth(), double(height) / image.GetHeight());
    // The floor of 1 matters for very flat pictures: 1000x10 in a 32x32 box has scale 0.032, and
    // the height 0.32 would truncate to 0, a size wxImage cannot scale to.
    return image.Scale(std::max(1, int(image.GetWidth() * scale)), std::max(1, int(image.GetHeight() * scale)),
                       wxIMAGE_QUALITY_HIGH);
}

// The opening dialog. The make functions create the controls and bind their handlers, the show
// functions copy model state into them. Those copies use ChangeValue, which sends no text event,
// so refreshing a box never writes back to the model.
class EmbrasureDialogView : public wxDialog {
public:
    EmbrasureDialogView(wxWindow* parent, CEmbrasureDlg& model)
        : wxDialog(parent, wxID_ANY, text(CEmbrasureDlg::kTitle)), model_(model) {
        // This must run before makeContour and showAll, which load PNG files. wxImage keeps its
        // handlers globally and owns them, so the check prevents a second one being added when the
        // dialog is opened again.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(makePosition(), 0, wxEXPAND | wxALL, 6);
        auto* middle = new wxBoxSizer(wxHORIZONTAL);
        middle->Add(makeContour(), 1, wxEXPAND | wxRIGHT, 6);
        middle->Add(makeParams(), 1, wxEXPAND);
        column->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
        column->Add(makeKind(), 0, wxEXPAND | wxALL, 6);
        column->Add(okCancelRow(this).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
        SetSizerAndFit(column);

        // The event is not skipped, so wxDialog's own OK handling does not run and EndModal here
        // is what closes the window. When confirm refuses, the user stays in the dialog with the
        // refused field shown.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (checks_.ask([this] { return model_.confirm(); })) {
                EndModal(wxID_OK);
                return;
            }
            showRefused();
        }, wxID_OK);
        // Filling comes after all the make functions because showAll touches controls from several
        // of the groups. The field checks are attached last, once the boxes hold the model's
        // initial texts.
        showAll();
        showKind();
        const CEmbrasureDlg::NumberFieldId ids[] = {CEmbrasureDlg::FieldValue, CEmbrasureDlg::FieldValueCourses,
                                                    CEmbrasureDlg::FieldOffset, CEmbrasureDlg::FieldLevel,
                                                    CEmbrasureDlg::FieldLevelCourses};
        // The enum value is used directly as an index into edits(), so the order of that list must
        // stay equal to the order of NumberFieldId. A new number field has to be added in both
        // places and in ids above.
        for (CEmbrasureDlg::NumberFieldId id : ids)
            checks_.watch(edits()[id], [this, id] { return model_.leaveField(id); });
    }

private:
    // The edits in the model's field order.
    std::vector<wxTextCtrl*> edits() const { return {value_, valueCourses_, offset_, level_, levelCourses_}; }

    void showRefused() { showRefusedField(edits(), model_.refusedField()); }

    // The box of the selected size the user typed last.
    wxTextCtrl* valueEdit() const { return model_.valueTypedInCourses() ? valueCourses_ : value_; }

    // The kind list shows the model's kind; the list's own events of that
    // selection are not the user's choice.
    void showKind() {
        // The flag has to cover both calls, since selecting from code raises the same event as a
        // click. Without it the selection handler could call showKind again from inside itself
        // while the typed value is not taken.
        showingKind_ = true;
        kinds_->Select(model_.kindSelection());
        kinds_->Focus(model_.kindSelection());
        showingKind_ = false;
    }

    // A length the model keeps both in millimetres and in courses.
    struct LengthTexts {
        // Pointers to the model's getters and setters for the two units. They let one row builder
        // serve both the level and the parameter value; each getter must belong to the same
        // quantity as its setter.
        const std::string& (CEmbrasureDlg::*millimetres)() const;
        void (CEmbrasureDlg::*setMillimetres)(const std::string&);
        const std::string& (CEmbrasureDlg::*courses)() const;
        void (CEmbrasureDlg::*setCourses)(const std::string&);
    };

    // The millimetre box, its unit, then the course box: what is typed in
    // one shows in the other as the model converts it, then changed runs.
    wxSizer* makeMillimetresAndCourses(wxWindow* p, int millimetresWidth, const char* unit, const LengthTexts& texts,
                                       wxTextCtrl*& millimetres, wxTextCtrl*& courses, std::function<void()> changed) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // The box is stored through the caller's reference, which is a member of the view. Both
        // boxes must exist before follow is called below, because the handlers capture the
        // pointers by value.
        millimetres = new wxTextCtrl(p, wxID_ANY, wxString(), wxDefaultPosition, wxSize(millimetresWidth, -1));
        row->Add(millimetres);
        row->Add(new wxStaticText(p, wxID_ANY, text(unit)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
        courses = new wxTextCtrl(p, wxID_ANY, wxString(), wxDefaultPosition, wxSize(60, -1));
        row->Add(courses);
        row->Add(new wxStaticText(p, wxID_ANY, text("(ряд.)")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        // The handlers hold the model itself: under the sanitizers a `this`
        // passed on from one lambda into the one it binds reached the
        // handler as null.
        CEmbrasureDlg* model = &model_;
        // Wires one direction: typing in one box sets the model through its setter and refreshes
        // the opposite box through the other unit's getter. Everything is captured by value, as
        // the handlers run long after this function has returned.
        auto follow = [model, changed](wxTextCtrl* typed, void (CEmbrasureDlg::*set)(const std::string&),
                                       wxTextCtrl* other, const std::string& (CEmbrasureDlg::*otherText)() const) {
            typed->Bind(wxEVT_TEXT, [model, changed, typed, set, other, otherText](wxCommandEvent&) {
                (model->*set)(platform::toUtf8(typed->GetValue()));
                // ChangeValue raises no text event. With SetValue the two boxes would answer each
                // other, and the converted, possibly rounded text would overwrite what the user is
                // typing.
                other->ChangeValue(platform::fromUtf8((model->*otherText)()));
                changed();
            });
        };
        // The two calls mirror each other: each pairs the setter of the typed unit with the getter
        // of the opposite one. Mixing up the pair would show a box its own unit's text.
        follow(millimetres, texts.setMillimetres, courses, texts.courses);
        follow(courses, texts.setCourses, millimetres, texts.millimetres);
        return row;
    }

    // Builds the position group. The two labels on top stay empty here and get their text from
    // showAbsolutes.
    wxSizer* makePosition() {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, text("Положение проема:"));
        wxWindow* p = box->GetStaticBox();
        absoluteOffset_ = new wxStaticText(p, wxID_ANY, wxString());
        absoluteLevel_ = new wxStaticText(p, wxID_ANY, wxString());
        box->Add(absoluteOffset_, 0, wxALL, 3);
        box->Add(absoluteLevel_, 0, wxALL, 3);
        auto* grid = new wxFlexGridSizer(4, 4, 6);
        grid->Add(new wxStaticText(p, wxID_ANY, text("Смещение:")), 0, wxALIGN_CENTER_VERTICAL);
        offset_ = new wxTextCtrl(p, wxID_ANY, wxString(), wxDefaultPosition, wxSize(90, -1));
        grid->Add(offset_);
        grid->Add(new wxStaticText(p, wxID_ANY, text("от")), 0, wxALIGN_CENTER_VERTICAL);
        reference_ = new wxChoice(p, wxID_ANY);
        grid->Add(reference_, 0, wxEXPAND);
        grid->Add(new wxStaticText(p, wxID_ANY, text("Уровень:")), 0, wxALIGN_CENTER_VERTICAL);
        const LengthTexts levelTexts = {&CEmbrasureDlg::levelText, &CEmbrasureDlg::setLevelText,
                                        &CEmbrasureDlg::levelCoursesText, &CEmbrasureDlg::setLevelCoursesText};
        // A typed level refreshes only the absolute lines. Going through showLevel instead would
        // rewrite the level boxes during typing.
        grid->Add(makeMillimetresAndCourses(p, 90, "(мм)", levelTexts, level_, levelCourses_,
                                            [this] { showAbsolutes(); }));
        grid->Add(new wxStaticText(p, wxID_ANY, text("Уровень от:")), 0, wxALIGN_CENTER_VERTICAL);
        levelBase_ = new wxChoice(p, wxID_ANY);
        grid->Add(levelBase_, 0, wxEXPAND);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        beam_ = new wxChoice(p, wxID_ANY);
        grid->Add(beam_, 0, wxEXPAND);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        floor_ = new wxChoice(p, wxID_ANY);
        grid->Add(floor_, 0, wxEXPAND);
        box->Add(grid, 0, wxALL, 3);

        // The model must take the text first, because showAbsolutes reads back the lines it
        // computes from it.
        offset_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            model_.setOffsetText(platform::toUtf8(offset_->GetValue()));
            showAbsolutes();
        });
        reference_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            model_.selectReference(reference_->GetSelection());
            showAbsolutes();
        });
        // This handler and the two below end in showLevel, which rereads the beam and floor lists,
        // the level in both units and the absolute lines. Whatever the model changed as a result
        // of the choice is therefore shown at once.
        levelBase_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            model_.selectLevelBase(levelBase_->GetSelection());
            showLevel();
        });
        beam_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            model_.selectBeam(beam_->GetSelection());
            showLevel();
        });
        floor_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            model_.selectFloor(floor_->GetSelection());
            showLevel();
        });
        return box;
    }

    wxSizer* makeContour() {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, text("Контур проема"));
        wxWindow* p = box->GetStaticBox();
        kinds_ = new wxListView(p, wxID_ANY, wxDefaultPosition, wxSize(260, 170),
                                wxLC_ICON | wxLC_SINGLE_SEL | wxLC_ALIGN_LEFT);
        // SetImageList leaves ownership with the caller, unlike AssignImageList, so the list lives
        // in a member. A local image list would leave the control with a dangling pointer.
        icons_ = std::make_unique<wxImageList>(kIconSize, kIconSize, true, 8);
        const auto names = CEmbrasureDlg::kindNames();
        // Icons are added in kind order, one per name, even for a kind that has no contour type.
        // Image index, item index and contour kind are thus the same number, which the selection
        // handler relies on.
        for (int kind = 0; kind < static_cast<int>(names.size()); ++kind) {
            const std::string path =
                logic_model::EmbrasureContour::contourType(kind) ? logic_model::EmbrasureContour::contourType(kind)->getPicture() : "";
            wxImage icon = contourPicture(path, kIconSize, kIconSize);
            // An image list needs bitmaps of one size, so the scaled icon is centred on a white
            // square: a 32x16 icon is shifted down by (32 - 16) / 2 = 8.
            icon.Resize(wxSize(kIconSize, kIconSize), wxPoint((kIconSize - icon.GetWidth()) / 2,
                                                              (kIconSize - icon.GetHeight()) / 2), 255, 255, 255);
            icons_->Add(wxBitmap(icon));
        }
        kinds_->SetImageList(icons_.get(), wxIMAGE_LIST_NORMAL);
        for (int kind = 0; kind < static_cast<int>(names.size()); ++kind)
            kinds_->InsertItem(kind, platform::fromUtf8(names[kind]), kind);
        box->Add(kinds_, 1, wxEXPAND | wxALL, 3);
        kinds_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
            if (event.GetIndex() < 0 || showingKind_)
                return;
            // The kind is copied out of the event because the closure handed to refuseLater may
            // run after the event is gone.
            const int kind = static_cast<int>(event.GetIndex());
            // While the typed size is not taken, the switch is not applied here. The list returns
            // to the model's kind, and the wanted kind goes to refuseLater together with the box
            // the user typed in last.
            if (!model_.valueTaken()) {
                showKind();
                checks_.refuseLater(valueEdit(), [this, kind] { return model_.selectKind(kind); });
                return;
            }
            // The model switches first; the parameter lines, value boxes and picture are then all
            // read for the new kind.
            model_.selectKind(kind);
            showParams();
            showPicture();
        });
        return box;
    }

    wxSizer* makeParams() {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, text("Параметры:"));
        wxWindow* p = box->GetStaticBox();
        params_ = new wxListBox(p, wxID_ANY, wxDefaultPosition, wxSize(240, 80));
        box->Add(params_, 1, wxEXPAND | wxALL, 3);
        box->Add(new wxStaticText(p, wxID_ANY, text("Значение параметра:")), 0, wxLEFT, 3);
        const LengthTexts valueTexts = {&CEmbrasureDlg::valueText, &CEmbrasureDlg::setValueText,
                                        &CEmbrasureDlg::valueCoursesText, &CEmbrasureDlg::setValueCoursesText};
        // Typing a value refreshes only the parameter lines, so the list follows each keystroke
        // while the value boxes are left to the row's own handlers.
        box->Add(makeMillimetresAndCourses(p, 70, "(мм.) =", valueTexts, value_, valueCourses_,
                                           [this] { showParamLines(); }),
                 0, wxALL, 3);
        column->Add(box, 1, wxEXPAND);
        auto* scheme = new wxStaticBoxSizer(wxVERTICAL, this, text("Схема контура"));
        // The blank bitmap reserves the full picture area for SetSizerAndFit, which runs before
        // showPicture puts in the real image.
        picture_ = new wxStaticBitmap(scheme->GetStaticBox(), wxID_ANY, wxBitmap(kPictureWidth, kPictureHeight));
        scheme->Add(picture_, 0, wxALIGN_CENTER | wxALL, 3);
        column->Add(scheme, 0, wxEXPAND | wxTOP, 4);

        params_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
            // The line is read before anything else, since showParamLines puts the selection back
            // on the model's parameter and the user's choice would be lost.
            const int line = params_->GetSelection();
            // Same rule as for the contour kinds: with an untaken value the list shows the old
            // parameter again and the chosen line is passed on to refuseLater.
            if (!model_.valueTaken()) {
                showParamLines();
                checks_.refuseLater(valueEdit(), [this, line] { return model_.selectParam(line); });
                return;
            }
            model_.selectParam(line);
            showParamLines();
            // The value boxes now belong to another parameter, so both are reloaded after
            // selectParam, without raising text events that would count as typing.
            value_->ChangeValue(platform::fromUtf8(model_.valueText()));
            valueCourses_->ChangeValue(platform::fromUtf8(model_.valueCoursesText()));
        });
        return column;
    }

    // The radio index is the value of openingKind, so the order of the labels must match the
    // model's numbering. A click writes to the model immediately.
    wxSizer* makeKind() {
        auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, text("Тип проема"));
        wxWindow* p = box->GetStaticBox();
        const char* labels[] = {"Окно", "Дверь", "Пустой проем"};
        for (int i = 0; i < 3; ++i) {
            // Only the first button carries wxRB_GROUP; the ones after it join its group, which
            // makes the three mutually exclusive.
            kindRadios_[i] = new wxRadioButton(p, wxID_ANY, text(labels[i]), wxDefaultPosition, wxDefaultSize,
                                               i == 0 ? wxRB_GROUP : 0);
            kindRadios_[i]->SetValue(model_.openingKind == i);
            kindRadios_[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { model_.openingKind = i; });
            box->Add(kindRadios_[i], 0, wxALL, 4);
        }
        return box;
    }

    void showAbsolutes() {
        absoluteOffset_->SetLabel(platform::fromUtf8(model_.offsetLine()));
        absoluteLevel_->SetLabel(platform::fromUtf8(model_.levelLine()));
    }

    // Reloads everything that depends on the level base, beam or floor. It overwrites the level
    // boxes, so it is meant for choices and first filling, not for text handlers.
    void showLevel() {
        fillChoice(beam_, model_.beamTexts(), model_.beamSelection());
        fillChoice(floor_, model_.floorTexts(), model_.floorSelection());
        level_->ChangeValue(platform::fromUtf8(model_.levelText()));
        levelCourses_->ChangeValue(platform::fromUtf8(model_.levelCoursesText()));
        showAbsolutes();
    }

    // Runs on each keystroke in a value box, so lines are replaced in place while their number is
    // unchanged; the list is rebuilt only when it differs, for example when a contour with two
    // parameters follows one with three.
    void showParamLines() {
        const auto lines = model_.paramLines();
        if (params_->GetCount() != lines.size()) {
            params_->Clear();
            for (const std::string& line : lines)
                params_->Append(platform::fromUtf8(line));
        } else {
            for (unsigned i = 0; i < lines.size(); ++i)
                params_->SetString(i, platform::fromUtf8(lines[i]));
        }
        // A negative index means no parameter is selected, and the call is skipped. SetSelection
        // raises no wxEVT_LISTBOX, so no guard like showingKind_ is needed.
        if (model_.paramSelection() >= 0)
            params_->SetSelection(model_.paramSelection());
    }

    void showParams() {
        showParamLines();
        value_->ChangeValue(platform::fromUtf8(model_.valueText()));
        valueCourses_->ChangeValue(platform::fromUtf8(model_.valueCoursesText()));
    }

    void showPicture() {
        wxImage image = contourPicture(model_.picturePath(), kPictureWidth, kPictureHeight);
        // Pads the picture to the full box so the control keeps its size whatever the proportions:
        // a 160x80 image gets a vertical offset of (120 - 80) / 2 = 20.
        image.Resize(wxSize(kPictureWidth, kPictureHeight),
                     wxPoint((kPictureWidth - image.GetWidth()) / 2, (kPictureHeight - image.GetHeight()) / 2), 255,
                     255, 255);
        picture_->SetBitmap(wxBitmap(image));
    }

    // First filling of the controls from the model. It leaves out the kind list, which the
    // constructor sets with showKind, and the radio buttons, which makeKind sets itself.
    void showAll() {
        offset_->ChangeValue(platform::fromUtf8(model_.offsetText()));
        fillChoice(reference_, model_.referenceTexts(), model_.referenceSelection());
        fillChoice(levelBase_, model_.levelBaseTexts(), model_.levelBaseSelection());
        showLevel();
        showParams();
        showPicture();
    }

    // Held by reference and also captured by pointer in handlers, so the model must outlive the
    // view.
    CEmbrasureDlg& model_;
    FieldLeaveChecks checks_;
    bool showingKind_ = false;
    // The raw control pointers are not owned here: wx destroys child windows with their parent.
    // They are null until the matching make function has run.
    wxStaticText* absoluteOffset_ = nullptr;
    wxStaticText* absoluteLevel_ = nullptr;
    wxTextCtrl* offset_ = nullptr;
    wxChoice* reference_ = nullptr;
    wxTextCtrl* level_ = nullptr;
    wxTextCtrl* levelCourses_ = nullptr;
    wxChoice* levelBase_ = nullptr;
    wxChoice* beam_ = nullptr;
    wxChoice* floor_ = nullptr;
    wxListView* kinds_ = nullptr;
    std::unique_ptr<wxImageList> icons_;
    wxListBox* params_ = nullptr;
    wxTextCtrl* value_ = nullptr;
    wxTextCtrl* valueCourses_ = nullptr;
    wxStaticBitmap* picture_ = nullptr;
    wxRadioButton* kindRadios_[3] = {};
};

// The cut dialog. The two check boxes reach the model as soon as they are toggled, because they
// decide which controls are enabled; the side and the log counts are collected only on OK.
class CutEmbrasureParamsView : public wxDialog {
public:
    CutEmbrasureParamsView(wxWindow* parent, CutEmbrasureParamsDlg& model)
        : wxDialog(parent, wxID_ANY, text(CutEmbrasureParamsDlg::kTitle)), model_(model) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* grid = new wxFlexGridSizer(2, 4, 6);
        grooves_ = new wxCheckBox(this, wxID_ANY, text("Шпоночные пазы"));
        grooves_->SetValue(model_.keyGrooves);
        grid->Add(grooves_, 0, wxALIGN_CENTER_VERTICAL);
        groovesParams_ = new wxButton(this, wxID_ANY, text("Параметры"));
        grid->Add(groovesParams_);
        flatCut_ = new wxCheckBox(this, wxID_ANY, text("Лыска под наличник"));
        flatCut_->SetValue(model_.flatCut);
        grid->Add(flatCut_, 0, wxALIGN_CENTER_VERTICAL);
        flatCutParams_ = new wxButton(this, wxID_ANY, text("Параметры"));
        grid->Add(flatCutParams_);
        grid->Add(new wxStaticText(this, wxID_ANY, text("Положение лыски:")), 0, wxALIGN_CENTER_VERTICAL);
        side_ = new wxChoice(this, wxID_ANY);
        fillChoice(side_, CutEmbrasureParamsDlg::sideTexts(), model_.sideSelection);
        grid->Add(side_);
        grid->Add(new wxStaticText(this, wxID_ANY, text("Целых бревен сверху:")), 0, wxALIGN_CENTER_VERTICAL);
        above_ = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(model_.logsAboveText), wxDefaultPosition,
                                wxSize(40, -1));
        grid->Add(above_);
        grid->Add(new wxStaticText(this, wxID_ANY, text("Целых бревен снизу:")), 0, wxALIGN_CENTER_VERTICAL);
        below_ = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(model_.logsBelowText), wxDefaultPosition,
                                wxSize(40, -1));
        grid->Add(below_);
        column->Add(grid, 0, wxALL, 8);
        column->Add(okCancelRow(this).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column);

        // The model is updated before showEnabled, which asks it, not the check box, what may be
        // used.
        grooves_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            model_.setKeyGrooves(grooves_->GetValue());
            showEnabled();
        });
        flatCut_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            model_.setFlatCut(flatCut_->GetValue());
            showEnabled();
        });
        // Both parameter buttons open a nested modal dialog that receives only this window as its
        // parent; the model of this dialog is not passed to it, and the result is ignored.
        groovesParams_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { runSlotEndParamsDialog(this); });
        flatCutParams_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { runFlatCutParamsDialog(this); });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // The remaining inputs are copied before confirm, which judges the model's texts.
            // After a refusal the model therefore already holds what was typed.
            model_.sideSelection = side_->GetSelection();
            model_.logsAboveText = platform::toUtf8(above_->GetValue());
            model_.logsBelowText = platform::toUtf8(below_->GetValue());
            if (model_.confirm())
                EndModal(wxID_OK);
            else
                showRefusedField({above_, below_}, model_.refusedField());
        }, wxID_OK);
        showEnabled();
    }

private:
    // Must run after every change of either check box and once at the end of the constructor, so
    // that the first state matches the model. The groove button depends on its own condition; the
    // four flat cut controls share one.
    void showEnabled() {
        groovesParams_->Enable(model_.keyGrooveParamsEnabled());
        const bool flat = model_.flatCutControlsEnabled();
        // The casts give the braced list a single element type; with three different control
        // classes the loop could not deduce one.
        for (wxWindow* control : {static_cast<wxWindow*>(flatCutParams_), static_cast<wxWindow*>(side_),
                                  static_cast<wxWindow*>(above_), static_cast<wxWindow*>(below_)})
            control->Enable(flat);
    }

    CutEmbrasureParamsDlg& model_;
    wxCheckBox* grooves_ = nullptr;
    wxButton* groovesParams_ = nullptr;
    wxCheckBox* flatCut_ = nullptr;
    wxButton* flatCutParams_ = nullptr;
    wxChoice* side_ = nullptr;
    wxTextCtrl* above_ = nullptr;
    wxTextCtrl* below_ = nullptr;
};

}  // namespace

// Returns true only if the user confirmed; on cancel the request is left without the dialog's
// results. The model is declared before the view and so outlives it.
bool runEmbrasureDialog(wxWindow* parent, View2D::EmbrasureDialogRequest& request) {
    CEmbrasureDlg model;
    const logic_model::House* house = logic_model::currentHouse();
    // Without a current house the model gets an empty list of slab levels, and the dialog still
    // opens.
    model.setup(request, house ? CEmbrasureDlg::slabLevelsOf(*house) : std::vector<CEmbrasureDlg::SlabLevels>());
    // setup and initDialog must both precede the view, whose constructor reads the model's texts,
    // selections and openingKind.
    model.initDialog();
    EmbrasureDialogView view(parent, model);
    if (view.ShowModal() != wxID_OK)
        return false;
    model.writeResult(request);
    return true;
}

// False means the values were not confirmed, yet the model may already carry toggled check boxes
// or texts from a refused OK, as it is edited in place.
bool runCutEmbrasureParamsDialog(wxWindow* parent, CutEmbrasureParamsDlg& model) {
    CutEmbrasureParamsView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

}  // namespace gui
