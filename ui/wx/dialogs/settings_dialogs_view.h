#pragma once
// The wx views of the settings dialogs: "Параметры проекта" with the dialogs
// of its rows ("Планы этажей", "Параметры страницы", "Параметры рамки
// чертежа", "Список 3D видов"), "Настройки программы", "Введите интервал"
// and "Введите имя вида". Each runs modally over its model.
class wxWindow;

namespace gui {

class ProjectParamsDlg;
class ProgrammParamsDlg;
class FloorPlansDlg;
class SheetParamsDlg;
class FrameParamsDlg;
class Edit3dViewsDlg;
class EditSnap3dNameDlg;
class RowNumberSpecificationDlg;

// The row dialogs open over it; true on "Применить".
bool runProjectParamsDialog(wxWindow* parent, ProjectParamsDlg& model);
// True on OK.
bool runProgrammParamsDialog(wxWindow* parent, ProgrammParamsDlg& model);
void runFloorPlansDialog(wxWindow* parent, FloorPlansDlg& model);
bool runSheetParamsDialog(wxWindow* parent, SheetParamsDlg& model);
bool runFrameParamsDialog(wxWindow* parent, FrameParamsDlg& model);
void runEdit3dViewsDialog(wxWindow* parent, Edit3dViewsDlg& model);
bool runEditSnap3dNameDialog(wxWindow* parent, EditSnap3dNameDlg& model);
bool runRowNumberSpecificationDialog(wxWindow* parent, RowNumberSpecificationDlg& model);

}  // namespace gui
