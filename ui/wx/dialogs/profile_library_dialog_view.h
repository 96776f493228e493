#pragma once
// The wx view of "Библиотека профилей", and the mediator's dialogs the program
// installs: the profile library, the beam-end, the opening and the band-ledge
// dialogs.
#include "mediator2d/mediator_dialogs.h"

class wxWindow;

namespace gui {

class ProfileLibraryDlg;

// Runs the dialog modally on the model (library, kind and lock set); true
// when it ended with OK.
bool runProfileLibraryDialog(wxWindow* parent, ProfileLibraryDlg& model);
// The current house's library locked on kind in its choosing mode; true on OK.
bool chooseProfileInLibrary(wxWindow* parent, int kind);
// The current house's library on kind; the kind list disabled when locked.
void showProfileLibraryDialog(wxWindow* parent, int kind, bool locked);

class WxMediatorDialogs : public View2D::MediatorDialogs {
public:
    explicit WxMediatorDialogs(wxWindow* parent) : parent_(parent) {}

    // The current house's library on that kind; the user may switch kinds.
    void showProfileLibrary(int kind) override;
    void editBeamEnds(const std::list<logic_model::Beam*>& logs) override;
    bool editEmbrasure(View2D::EmbrasureDialogRequest& request) override;
    // In mediator_element_dialogs_view.cpp.
    bool editColumn(View2D::ColumnDialogRequest& request) override;
    bool editStairs(View2D::StairsDialogRequest& request) override;
    bool editTextLabel(View2D::TextLabelRequest& request) override;
    // "Введите выступы" on a foundation band.
    bool editBandLedges(View2D::BandLedgesRequest& request) override;
    // "Укажите высоту" and "Установите толщину пола" (slab_dialogs_view.cpp),
    // "Параметры торцов" of roof members (roof_dialogs_view.cpp).
    bool askBeamLevel(View2D::BeamLevelRequest& request) override;
    bool editFloorThickness(double& thickness) override;
    bool editRoofBeamEnds(View2D::RoofBeamEndsRequest& request) override;
    // "Печать" (document_dialogs_view.cpp).
    bool choosePrint(View2D::PrintDialogRequest& request) override;
    // "Параметры выгрузки" (document_dialogs_view.cpp).
    bool editMachineExport(logic_model::ProjectParamsMachine& settings) override;

private:
    wxWindow* parent_;
};

}  // namespace gui
