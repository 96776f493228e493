// The plan part: marks made for the time of an output, house-wide wall
// commands and the column table.
#include "mediator2d/plan/plan_mediator.h"

#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/part_table_rows.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/column.h"
#include "model/walls/house_axis.h"
#include "model/walls/log_marks.h"
#include "model/walls/wall.h"
#include "platform/surface/wait.h"

namespace View2D {

namespace {

// The marks exist only while output is made: whatever way the output is left,
// the logs show their lengths again.
struct ClearMarksOnExit {
    PlanMediator& plan;
    ~ClearMarksOnExit() { plan.clearMarks(); }
};

}  // namespace

void PlanMediator::clearMarks() { logic_model::clearLogMarks(); }

std::string PlanMediator::getMarkTemplate() const { return logic_model::getProjectParams().basic.markTemplate; }

void PlanMediator::applyMarkTemplate() { logic_model::expandMarkTemplate(getMarkTemplate()); }

void PlanMediator::recomputeDishes()
{
    logic_model::HouseUpdateGuard guard;
    guard.house()->refitAllWalls();
}

bool PlanMediator::logsWithinMaxLength() const
{
    const double maxLength = logic_model::getProjectParams().basic.maxLogLength;
    for (logic_model::HouseAxis& axis : logic_model::currentHouse()->getAxes()) {
        for (logic_model::Wall* wall : axis.getWalls()) {
            for (const logic_model::BeamsRow& row : wall->getRows()) {
                for (const logic_model::Beam& log : row.getBeamsConst()) {
                    if (log.getLength() > maxLength)
                        return false;
                }
            }
        }
    }
    return true;
}

void PlanMediator::runMarkPass(const std::function<void()>& output, const std::string& markTemplate)
{
    WaitGuard wait;
    ClearMarksOnExit clear{*this};
    {
        // The pass is one command to the user, so one undo step: the steps
        // that bracket themselves nest in this one.
        logic_model::HouseUpdateGuard guard;
        logic_model::House* house = guard.house();
        // Refitting the joints drops the empty walls and short logs first.
        recomputeDishes();
        mediator->walls->markFlatCuts();
        mediator->walls->markBeamEnds();
        mediator->roof->numberTrusses();
        if (markTemplate.empty())
            applyMarkTemplate();
        else
            logic_model::expandMarkTemplate(markTemplate);
        mediator->slab->updateBeamGroupMarks();
        house->markRoofParts();
        house->markColumns();
        house->markSlabBeams();
    }
    if (output)
        output();
}

void PlanMediator::runMarkPassForOutput(const std::function<void()>& output, const std::string& markTemplate)
{
    const logic_model::UpkeepScope upkeep;
    runMarkPass(output, markTemplate);
}

void PlanMediator::invertHalfLogs()
{
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Wall* wall : guard.house()->getWalls()) {
        const int type = wall->getWallType();
        wall->setWallType(type == 0 ? 1 : type == 3 ? 4 : 0);
    }
}

void PlanMediator::fillColumnsTable(std::list<ColumnTableRow>& rows) const
{
    for (const logic_model::Column& column : logic_model::currentHouse()->getColumns()) {
        ColumnTableRow row = partTableRow<ColumnTableRow>(column);
        row.round = column.getBeamProfile()->round;
        countTableRow(rows, row);
    }
}

}  // namespace View2D
