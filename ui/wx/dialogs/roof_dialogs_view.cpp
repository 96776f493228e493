/*
 * Puts the roof dialogs on screen and carries values between the callers' variables and the dialog
 * models. The roof shape and the member ends have hand-made wxDialog classes; the others are short
 * Forms whose finish callback gives -1 for accepted text or the index of a refused field. The
 * models judge the typed text. The WxMediatorDialogs and WxEditorDialogs methods at the end seed a
 * model, run its dialog and copy the results back only after OK, so a cancelled dialog leaves the
 * caller's variables as they were.
 */
#include "ui/wx/dialogs/roof_dialogs_view.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "mediator2d/roof/roof_mediator.h"
#include "platform/wx/wx_ui.h"
#include "ui/dialogs/roof_dialogs.h"
#include "ui/dialogs/roof_shape_dialog.h"
#include "ui/dialogs/slab_dialogs.h"
#include "ui/dialogs/small_element_dialogs.h"
#include "ui/wx/common/ok_cancel_buttons.h"
#include "ui/wx/common/tree_grid_window.h"
#include "ui/wx/dialogs/dialog_form.h"
#include "ui/wx/dialogs/position_dialogs_view.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"

namespace gui {

namespace {

// Always gives a square bitmap of size by size pixels: the PNG scaled to fit and centred on white,
// or plain white when the path is empty, the file is absent or it can't be loaded. The control
// showing it therefore never has to change its size.
wxBitmap pictureOf(const std::string& path, int size) {
    wxImage image;
    // LoadFile can read a PNG only once its handler is registered. The lookup keeps a second call
    // from adding another one; wxImage owns the handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // With an error_code, exists reports a failure as false instead of throwing, which leads to
    // the white square.
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error) ||
        !image.LoadFile(platform::fromUtf8(path), wxBITMAP_TYPE_PNG)) {
        image.Create(size, size);
        image.SetRGB(wxRect(0, 0, size, size), 255, 255, 255);
        return wxBitmap(image);
    }
    // The smaller ratio makes both sides fit. For 400x100 pixels and size 200 the ratios are 0.5
    // and 2, so the picture becomes 200x50.
    const double scale = std::min(double(size) / image.GetWidth(), double(size) / image.GetHeight());
    // max keeps a very thin picture alive: 1000x2 scaled by 0.2 would have a height of int(0.4) =
    // 0, which is no valid image size.
    image.Rescale(std::max(1, int(image.GetWidth() * scale)), std::max(1, int(image.GetHeight() * scale)),
                  wxIMAGE_QUALITY_HIGH);
    // Adds the white border without scaling again: a 200x50 picture in a 200 square is placed at
    // (0, 75).
    image.Resize(wxSize(size, size), wxPoint((size - image.GetWidth()) / 2, (size - image.GetHeight()) / 2), 255, 255,
                 255);
    return wxBitmap(image);
}

// ---- Roof shape

class RoofShapeView : public wxDialog {
public:
    RoofShapeView(wxWindow* parent, RoofShapeDlg& model)
        : wxDialog(parent, wxID_ANY, text(RoofShapeDlg::kTitle)), model_(model) {
        // Must come first, because the controls below take their texts, lists and selections from
        // the model as they are built.
        model_.initDialog();
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* place = new wxStaticBoxSizer(wxHORIZONTAL, this, text("Положение крыши:"));
        place->Add(new wxStaticText(place->GetStaticBox(), wxID_ANY, text("По горизонтали:")), 0, wxALL, 4);
        place->Add(new wxStaticText(place->GetStaticBox(), wxID_ANY, text(model_.horizontalText())), 0, wxALL, 4);
        place->AddSpacer(24);
        place->Add(new wxStaticText(place->GetStaticBox(), wxID_ANY, text("По вертикали:")), 0, wxALL, 4);
        place->Add(new wxStaticText(place->GetStaticBox(), wxID_ANY, text(model_.verticalText())), 0, wxALL, 4);
        column->Add(place, 0, wxEXPAND | wxALL, 8);

        auto* params = new wxStaticBoxSizer(wxVERTICAL, this, text("Параметры:"));
        wxWindow* box = params->GetStaticBox();
        auto* choices = new wxFlexGridSizer(2, 4, 8);
        choices->Add(new wxStaticText(box, wxID_ANY, text("Ориентация крыши")), 0, wxALIGN_CENTER_VERTICAL);
        orientation_ = choiceOf(box, RoofShapeDlg::orientationTexts(), model_.orientation());
        choices->Add(orientation_, 0, wxEXPAND);
        choices->Add(new wxStaticText(box, wxID_ANY, text("Тип крыши:")), 0, wxALIGN_CENTER_VERTICAL);
        shape_ = choiceOf(box, model_.shapeNames(), model_.shape());
        choices->Add(shape_, 0, wxEXPAND);
        params->Add(choices, 0, wxALL, 4);
        auto* lower = new wxBoxSizer(wxHORIZONTAL);
        rows_ = new TreeGridWindow(box, model_.list(), wxSize(290, 200));
        lower->Add(rows_, 1, wxEXPAND | wxRIGHT, 6);
        auto* scheme = new wxStaticBoxSizer(wxVERTICAL, box, text("Схема конструкции:"));
        // The blank picture already has the full 200x200 size, so SetSizerAndFit reserves the room
        // before a real scheme is loaded.
        picture_ = new wxStaticBitmap(scheme->GetStaticBox(), wxID_ANY, pictureOf("", kPicture));
        scheme->Add(picture_, 0, wxALL, 4);
        lower->Add(scheme, 0);
        params->Add(lower, 1, wxEXPAND | wxALL, 4);
        column->Add(params, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

        // The buttons stand in the middle.
        wxBoxSizer* buttons = okCancelRow(this).sizer;
        buttons->AddStretchSpacer();
        column->Add(buttons, 0, wxEXPAND | wxALL, 8);
        SetSizerAndFit(column);

        shape_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // A refused cell text is dropped: the rows are about to change.
            if (!rows_->finishEditor(true))
                rows_->finishEditor(false);
            model_.selectShape(shape_->GetSelection());
            showRows();
        });
        // Only the model is told; unlike a change of shape, this refreshes neither the rows nor
        // the picture.
        orientation_->Bind(wxEVT_CHOICE,
                           [this](wxCommandEvent&) { model_.selectOrientation(orientation_->GetSelection()); });
        // The model takes in the newly selected row first, since showPicture asks it for the path
        // that goes with the selection.
        rows_->changed = [this] {
            model_.onRowSelected();
            showPicture();
        };
        // Handling wxID_OK here without Skip replaces wxDialog's own closing, so a refused cell
        // text or a refused confirm leaves the dialog open.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (!rows_->finishEditor(true))
                return;
            if (model_.confirm())
                EndModal(wxID_OK);
        }, wxID_OK);
        showRows();
    }

private:
    static constexpr int kPicture = 200;

    void showRows() {
        rows_->refresh();
        showPicture();
    }
    // Row changes can come often while the path stays the same, so the file is read and scaled
    // again only when the path differs from the one shown.
    void showPicture() {
        if (shown_ == model_.picturePath())
            return;
        shown_ = model_.picturePath();
        picture_->SetBitmap(pictureOf(shown_, kPicture));
    }

    RoofShapeDlg& model_;
    wxChoice* orientation_ = nullptr;
    wxChoice* shape_ = nullptr;
    TreeGridWindow* rows_ = nullptr;
    wxStaticBitmap* picture_ = nullptr;
    // Differs from an empty path, so the first showPicture sets the bitmap even when the model has
    // no picture.
    std::string shown_ = "-";
};

// ---- Roof member ends

class RoofBeamEndsView : public wxDialog {
public:
    RoofBeamEndsView(wxWindow* parent, RoofBeamEndsDlg& model)
        : wxDialog(parent, wxID_ANY, text(RoofBeamEndsDlg::kTitle)), model_(model) {
        model_.initDialog();
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* sides = new wxBoxSizer(wxHORIZONTAL);
        left_ = makeSide(sides, "Левый торец", model_.left);
        right_ = makeSide(sides, "Правый торец", model_.right);
        column->Add(sides, 0, wxALL, 8);
        OkCancelWords words;
        words.cancel = "Cancel";
        column->Add(okCancelRow(this, words).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column);
        // The choices and radio buttons go into the model first, then confirm gets the two angle
        // texts. On a refusal badField picks the edit to return to: 0 is the left angle, 1 the
        // right one, and anything else moves no focus.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            read(left_, model_.left);
            read(right_, model_.right);
            if (model_.confirm(utf8(left_.angle), utf8(right_.angle))) {
                EndModal(wxID_OK);
                return;
            }
            wxTextCtrl* refused = model_.badField() == 0 ? left_.angle : model_.badField() == 1 ? right_.angle : nullptr;
            if (refused) {
                refused->SetFocus();
                refused->SelectAll();
            }
        }, wxID_OK);
    }

private:
    struct SideControls {
        wxChoice* kind = nullptr;
        wxRadioButton* above = nullptr;
        wxRadioButton* below = nullptr;
        wxTextCtrl* angle = nullptr;
    };

    // Builds one end's group and ties it to side by reference. The choice handler keeps that
    // reference after this call returns, so the model must outlive the dialog.
    SideControls makeSide(wxSizer* into, const char* title, RoofBeamEndsDlg::Side& side) {
        auto* group = new wxStaticBoxSizer(wxVERTICAL, this, text(title));
        wxWindow* box = group->GetStaticBox();
        SideControls controls;
        // A side that can't be edited starts with no kind selected (-1).
        controls.kind = choiceOf(box, RoofBeamEndsDlg::kindTexts(), side.editable ? side.kind : -1);
        group->Add(controls.kind, 0, wxEXPAND | wxALL, 4);
        // wxRB_GROUP opens a new radio group here, so the "Сверху" and "Снизу" of one end switch
        // each other off but not those of the other end.
        controls.above = new wxRadioButton(box, wxID_ANY, text("Сверху"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        controls.below = new wxRadioButton(box, wxID_ANY, text("Снизу"));
        (side.fromAbove ? controls.above : controls.below)->SetValue(true);
        group->Add(controls.above, 0, wxALL, 2);
        group->Add(controls.below, 0, wxALL, 2);
        auto* angleRow = new wxBoxSizer(wxHORIZONTAL);
        angleRow->Add(new wxStaticText(box, wxID_ANY, text("Угол:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        controls.angle = new wxTextCtrl(box, wxID_ANY, text(RoofBeamEndsDlg::angleText(side)), wxDefaultPosition,
                                        wxSize(60, -1), wxTE_RIGHT);
        angleRow->Add(controls.angle);
        group->Add(angleRow, 0, wxALL, 4);
        into->Add(group, 0, wxEXPAND | wxRIGHT, 8);
        controls.kind->Enable(RoofBeamEndsDlg::kindEnabled(side));
        // Copies the control pointers, since controls is a local variable, but refers to the
        // model's side. The kind is stored before detailsEnabled is asked, so that the answer fits
        // the new selection; the call below sets the first state.
        auto enable = [controls, &side] {
            side.kind = controls.kind->GetSelection() == 1 ? 1 : 0;
            const bool on = RoofBeamEndsDlg::detailsEnabled(side);
            controls.above->Enable(on);
            controls.below->Enable(on);
            controls.angle->Enable(on);
        };
        controls.kind->Bind(wxEVT_CHOICE, [enable](wxCommandEvent&) { enable(); });
        enable();
        return controls;
    }

    // Takes over the kind and the cut direction only; the angle travels as text through confirm.
    // Nothing is read from a side that isn't editable.
    static void read(const SideControls& controls, RoofBeamEndsDlg::Side& side) {
        if (!side.editable)
            return;
        side.kind = controls.kind->GetSelection() == 1 ? 1 : 0;
        // Stored as a number: 1 for "Сверху", 0 for "Снизу".
        side.fromAbove = controls.below->GetValue() ? 0 : 1;
    }

    RoofBeamEndsDlg& model_;
    SideControls left_;
    SideControls right_;
};

}  // namespace

bool runRoofShapeDialog(wxWindow* parent, RoofShapeDlg& model) {
    return confirmedIn<RoofShapeView>(parent, model);
}

bool runRoofCreateDialog(wxWindow* parent, RoofCreateDlg& model) {
    Form form(parent, RoofCreateDlg::kTitle);
    wxTextCtrl* name = form.field("Название:", model.name, nullptr, Form::Plain);
    wxTextCtrl* height = form.field("Высота:", model.heightText(), "мм");
    // A refusal always answers 1, the height, which is the second field added.
    form.finish([&] { return model.confirm(utf8(name), utf8(height)) ? -1 : 1; });
    return form.ShowModal() == wxID_OK;
}

bool runRoofOutputDialog(wxWindow* parent, RoofOutputDlg& model) {
    Form form(parent, RoofOutputDlg::kTitle);
    wxTextCtrl* overhang = form.field("Выпуск (мм)", model.overhangText(), nullptr, Form::Plain);
    form.finish([&] { return model.confirm(utf8(overhang)) ? -1 : 0; });
    return form.ShowModal() == wxID_OK;
}

bool runRoofVertexPositionDialog(wxWindow* parent, RoofVertexPositionDlg& model) {
    using V = RoofVertexPositionDlg;
    Form form(parent, V::kTitle);
    // Braced initialisers are evaluated from left to right, so the rows appear as x, y, height.
    // That order must also match the texts given to confirm and the indices badField returns.
    std::array<wxTextCtrl*, V::FieldCount> edits = {form.field("Координата x:", model.text(V::X), "мм"),
                                                    form.field("Координата y:", model.text(V::Y), "мм"),
                                                    form.field("Высота:", model.text(V::Height), "мм")};
    form.finish([&] {
        return model.confirm({utf8(edits[0]), utf8(edits[1]), utf8(edits[2])}) ? -1 : model.badField();
    });
    return form.ShowModal() == wxID_OK;
}

bool runRoofBeamEndsDialog(wxWindow* parent, RoofBeamEndsDlg& model) {
    return confirmedIn<RoofBeamEndsView>(parent, model);
}



bool runSurfaceParamDialog(wxWindow* parent, SurffaceParamDlg& model) {
    Form form(parent, SurffaceParamDlg::kTitle);
    wxTextCtrl* height = form.field("Высота:", model.heightText(), "мм");
    wxTextCtrl* angle = form.field("Угол:", model.angleText(), "град.");
    // badField counts in the order the rows were added: 0 for the height, 1 for the angle.
    form.finish([&] { return model.confirm(utf8(height), utf8(angle)) ? -1 : model.badField(); });
    return form.ShowModal() == wxID_OK;
}

bool runFillRoofSurfaceDialog(wxWindow* parent, FillRoofSurfaceDlg& model) {
    using F = FillRoofSurfaceDlg;
    Form form(parent, F::kTitle);
    std::array<wxTextCtrl*, F::FieldCount> edits{};
    // The row order follows the Field enumerators, so labels(), text() and badField() all use the
    // same index. The confirm call below names three edits one by one and has to grow with
    // FieldCount.
    for (int i = 0; i < F::FieldCount; ++i) {
        edits[i] = form.field(F::labels()[i], model.text(static_cast<F::Field>(i)), "мм");
    }
    form.finish([&] {
        return model.confirm({utf8(edits[0]), utf8(edits[1]), utf8(edits[2])}) ? -1 : model.badField();
    }, "Применить", fill_roof_surface_ids::Apply, "Отменить", fill_roof_surface_ids::Cancel);
    form.onlyButtonsClose(false);
    return form.ShowModal() == wxID_OK;
}

// The start of the member is the left side of the dialog and the finish is the right side. The
// request's ends and editable flags go in, and the kinds, cut types and angles come back after OK.
bool WxMediatorDialogs::editRoofBeamEnds(View2D::RoofBeamEndsRequest& request) {
    RoofBeamEndsDlg model;
    model.setEnds(request.startEnd, request.finishEnd);
    model.setEditableSides(request.startEditable, request.finishEditable);
    if (!runRoofBeamEndsDialog(parent_, model))
        return false;
    request.startKind = model.left.kind;
    request.startCutType = model.left.fromAbove;
    request.startAngle = model.left.angle;
    request.finishKind = model.right.kind;
    request.finishCutType = model.right.fromAbove;
    request.finishAngle = model.right.angle;
    return true;
}

// The three arguments are both the starting values and the results.
bool WxEditorDialogs::askRoofPoint(double& x, double& y, double& height) {
    RoofVertexPositionDlg model(x, y, height);
    if (!runRoofVertexPositionDialog(parent_, model))
        return false;
    x = model.values[RoofVertexPositionDlg::X];
    y = model.values[RoofVertexPositionDlg::Y];
    height = model.values[RoofVertexPositionDlg::Height];
    return true;
}

bool WxEditorDialogs::askNewRoof(std::string& name, double& height) {
    RoofCreateDlg model;
    model.name = name;
    model.height = height;
    if (!runRoofCreateDialog(parent_, model))
        return false;
    name = model.name;
    height = model.height;
    return true;
}

bool WxEditorDialogs::askRoofOverhang(double& size) {
    RoofOutputDlg model;
    // A size of zero or less is not passed on, so the dialog then opens with the model's own
    // overhang.
    if (size > 0.0)
        model.overhang = size;
    if (!runRoofOutputDialog(parent_, model))
        return false;
    size = model.overhang;
    return true;
}

// corners only goes in, while points and edges only come out: their earlier content plays no part
// and is replaced after OK.
bool WxEditorDialogs::askRoofShape(const std::vector<math::geometry3D::Point>& corners,
                                   std::vector<math::geometry3D::Point>& points,
                                   std::vector<logic_model::RoofEdge>& edges) {
    RoofShapeDlg model;
    model.setBaseOutline(corners);
    if (!runRoofShapeDialog(parent_, model))
        return false;
    points = model.points;
    edges = model.edges;
    return true;
}

bool WxEditorDialogs::askSurfaceParams(double& height, double& angle, bool emptyHeight) {
    SurffaceParamDlg model;
    model.height = height;
    model.angle = angle;
    // The height is handed over even when the field is to start blank; the flag is passed
    // separately.
    model.blankHeight = emptyHeight;
    if (!runSurfaceParamDialog(parent_, model))
        return false;
    height = model.height;
    angle = model.angle;
    return true;
}

bool WxEditorDialogs::askTrussFill(double& step, double& fromStart, double& fromEnd) {
    FillRoofSurfaceDlg model;
    // The model's order is start, end, step, unlike the parameter order step, start, end. A call
    // with step 600, fromStart 100 and fromEnd 200 therefore seeds {100, 200, 600}; the results
    // are read back by enumerator.
    model.values = {fromStart, fromEnd, step};
    if (!runFillRoofSurfaceDialog(parent_, model))
        return false;
    fromStart = model.values[FillRoofSurfaceDlg::StartOffset];
    fromEnd = model.values[FillRoofSurfaceDlg::EndOffset];
    step = model.values[FillRoofSurfaceDlg::Step];
    return true;
}

}  // namespace gui
