#pragma once
// The dialogs the mediator opens, which live in a higher layer. The program
// installs them; tests install scripted fakes. While none is installed every
// dialog answers Cancel.
#include <list>
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "model/core/project_params.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/embrasure_placement.h"

namespace logic_model {
class Beam;
class Profile;
}

namespace View2D {

namespace Service {
class TextLabel;
}

struct RoofBeamEndsRequest;

// "Добавить столб" on an existing column: its plan position, the level of
// its foot, its length and profile; on OK the values entered.
struct ColumnDialogRequest {
    math::geometry2D::Point position;
    double level = 0.0;
    double length = 0.0;
    logic_model::Profile* profile = nullptr;
};

// "Параметры лестницы" on existing stairs: the thirteen parameters as whole
// numbers, in the dialog's order, and the mirror flag; on OK the values
// entered.
struct StairsDialogRequest {
    int firstPlanSize = 0;
    int secondPlanSize = 0;
    int height = 0;
    int passageWidth = 0;
    int type = 0;
    int stepThickness = 0;
    int goingAddition = 0;
    int stepCount = 0;
    int landingStep = 0;
    int level = 0;
    int railingSide = 0;
    int railingHeight = 0;
    int balusterStep = 0;
    bool mirrored = false;
};

// "Редактирование текста надписи" on a label, which the dialog edits in place:
// text, alignments, font, colour. For a new label the dialog first resets its
// font ("Arial" 16, no style), colour (black) and alignments (2, 2), and on OK
// places it at the point.
struct TextLabelRequest {
    Service::TextLabel* label = nullptr;
    bool isNew = false;
    math::geometry2D::Point at;
};

// What the opening dialog edits in place, and what it is told about the wall.
struct EmbrasureDialogRequest {
    logic_model::EmbrasurePlacement placement;
    logic_model::EmbrasureContour contour;
    int kind = 0;
    // Row height of the wall's courses.
    double courseHeight = 0.0;
    // The wall's length and height: the opening stays inside them. 0 where
    // the wall is not known.
    double wallLength = 0.0;
    double wallHeight = 0.0;
    // The axes crossing the wall: positions along it from its start, ascending,
    // and their names.
    std::vector<double> axisPositions;
    std::vector<std::string> axisNames;
};

// The band-ledge dialog: the two ledges of a foundation band from its guide
// line, side 1 and side 2, each 0..10000 mm.
struct BandLedgesRequest {
    double side1 = 0.0;
    double side2 = 0.0;
};

// "Укажите высоту" for slab beams and floors: the slab level L (whole mm),
// "Высота от уровня перекрытия:" and "Высота от уровня начала сруба:". The
// dialog keeps the two heights apart by L; the mediator reads fromBase.
struct BeamLevelRequest {
    double slabLevel = 0.0;
    double fromSlab = 0.0;
    double fromBase = 0.0;
};

// The print dialog "Печать": the printers to offer and the one preselected
// (-1 none); on OK the chosen printer, copies (1..100) and print area (0 the
// current page, 1 the current report, 2 every report of the project).
struct PrintDialogRequest {
    std::vector<std::string> printers;
    int preselected = -1;
    std::string printer;
    int copies = 1;
    int area = 0;
    // The answer where no printer is set up: the pages go into a PDF file.
    bool toPdfFile = false;
};

class MediatorDialogs {
public:
    virtual ~MediatorDialogs() = default;

    // The profile library on the house's profiles of that kind (0 walls).
    virtual void showProfileLibrary(int kind) = 0;
    // The beam-end dialog on logs whose ends are equal; it changes their ends itself.
    virtual void editBeamEnds(const std::list<logic_model::Beam*>& logs) = 0;
    // The opening dialog; true when the user confirmed the edited request.
    virtual bool editEmbrasure(EmbrasureDialogRequest& request) = 0;
    // The print dialog; true when the user confirmed.
    virtual bool choosePrint(PrintDialogRequest& request)
    {
        (void)request;
        return false;
    }
    // The band-ledge dialog; true when the user confirmed valid ledges.
    virtual bool editBandLedges(BandLedgesRequest& request)
    {
        (void)request;
        return false;
    }
    // "Укажите высоту"; true when the user confirmed.
    virtual bool askBeamLevel(BeamLevelRequest& request)
    {
        (void)request;
        return false;
    }
    // "Установите толщину пола" (1..1000 mm); true when confirmed.
    virtual bool editFloorThickness(double& thickness)
    {
        (void)thickness;
        return false;
    }
    // "Торцы брусков" on the roof beams' ends; true when confirmed.
    virtual bool editRoofBeamEnds(RoofBeamEndsRequest& request)
    {
        (void)request;
        return false;
    }
    // The column dialog on an existing column; true when confirmed.
    virtual bool editColumn(ColumnDialogRequest& request)
    {
        (void)request;
        return false;
    }
    // The stairs dialog on existing stairs; true when confirmed.
    virtual bool editStairs(StairsDialogRequest& request)
    {
        (void)request;
        return false;
    }
    // The label dialog; true when the user confirmed a label with text.
    virtual bool editTextLabel(TextLabelRequest& request)
    {
        (void)request;
        return false;
    }
    // "Параметры выгрузки" on the machine settings; true (and the settings
    // edited) when the user confirmed with "Выгрузить данные".
    virtual bool editMachineExport(logic_model::ProjectParamsMachine& settings)
    {
        (void)settings;
        return false;
    }
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installMediatorDialogs(MediatorDialogs* dialogs);
// Null while none is installed.
MediatorDialogs* mediatorDialogsInstalled();
// The installed dialogs, or ones that answer Cancel at once.
MediatorDialogs& mediatorDialogs();

// "Для стен нужен профиль: выберите или добавьте его в библиотеке профилей."
// for a profile kind.
std::string profileNeededMessage(int kind);

// Whether the current house has an active profile of that kind. Without one
// the user is told a profile is needed, then the profile library opens on the
// kind, so the user can add or choose one;
// the answer is then whether one is active after it, so the command that
// asked goes on with the profile the user just gave it.
bool activeProfileOrAsk(int kind);

}  // namespace View2D
