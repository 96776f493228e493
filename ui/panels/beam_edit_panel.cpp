/*
 * Runs the side panel's commands on what is selected in the wall editor. Buttons that use the
 * distance first read the typed text into distance_ and stop if it is refused; the others skip
 * that step. The logs or courses are collected anew at each press and handed to the walls
 * mediator, while merging goes to the wall editor and dowels are cleared on the logs themselves. A
 * press that gets past its checks ends by updating the current editor.
 */
#include "ui/panels/beam_edit_panel.h"

#include <vector>

#include "editor/editors/wall_editor.h"
#include "editor/editors_manager.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"
#include "ui/panels/side_panel_rules.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

const std::vector<BeamEditPanel::CommandButton>& BeamEditPanel::commandButtons()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<CommandButton> buttons{
        {"Изменить торцы", 2661, false}, {"Объединить бревна", 2926, false}, {"Очистить ряд", 2734, true},
        {"Заполнить ряд", 2733, true},   {"Копировать ряд", 2735, true},     {"Удалить ряд", 2736, true},
    };
    return buttons;
}

namespace {

model_editor::ModelEditor* currentEditor()
{
    auto* manager = model_editor::EditorsManagerImpl::Instance();
    return manager ? manager->currentEditor() : nullptr;
}

View2D::WallsMediator* walls()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->walls.get() : nullptr;
}

// Without a current editor the list comes back empty, so callers test only for emptiness.
model_editor::ViewList selectedLogViews()
{
    model_editor::ViewList views;
    if (model_editor::ModelEditor* editor = currentEditor())
        editor->getSelectedViews(model_editor::kBeamKind, views);
    return views;
}

View2D::WallsMediator::LogList selectedLogs()
{
    View2D::WallsMediator::LogList logs;
    // A view that is no ChildBeamView is passed over, so there may be fewer logs than views.
    for (const auto& view : selectedLogViews())
        if (auto* log = dynamic_cast<View2D::ChildBeamView*>(view.get()))
            logs.push_back(log->getBeam());
    return logs;
}

void refresh()
{
    if (model_editor::ModelEditor* editor = currentEditor())
        editor->update();
}

}  // namespace

std::string BeamEditPanel::getDistanceText() const
{
    // Formats the last distance read by a button, not text typed since: 1250.4 shows as 1250.
    return View2D::Service::numberToString(math::round(distance_, 0), 0);
}

bool BeamEditPanel::readDistance()
{
    // refused_ is an index into numberFields(). The panel has one field, so a refusal is 0 and -1
    // means the text was accepted.
    refused_ = readPanelNumber(numberFields()[0], distance_) ? -1 : 0;
    return refused_ < 0;
}

void BeamEditPanel::changeLength(bool atStart, double sign)
{
    if (!readDistance() || !walls())
        return;
    // The sign gives the direction along the log, not growth. With 200 typed, lengthening passes
    // -200 at the start and +200 at the end.
    if (atStart)
        walls()->changeBeamLengthAtStart(selectedLogs(), sign * distance_);
    else
        walls()->changeBeamLengthAtEnd(selectedLogs(), sign * distance_);
    refresh();
}

void BeamEditPanel::cut(bool fromStart)
{
    if (!readDistance() || !walls())
        return;
    if (fromStart)
        walls()->splitBeamsFromStart(selectedLogs(), distance_);
    else
        walls()->splitBeamsFromEnd(selectedLogs(), distance_);
    refresh();
}

void BeamEditPanel::addDowel(bool fromStart)
{
    if (!readDistance() || !walls())
        return;
    const View2D::WallsMediator::LogList logs = selectedLogs();
    double position = distance_;
    if (!fromStart) {
        // The wall of the last selected log decides.
        double wallLength = 0.0;
        // A log whose parent is no row, or whose row has no wall, is skipped and keeps the length
        // found before it.
        for (const logic_model::Beam* log : logs)
            if (auto* row = dynamic_cast<const logic_model::BeamsRow*>(log->getParent()))
                if (const logic_model::Wall* wall = row->getWall())
                    wallLength = wall->getLength();
        // The dowel's place is counted from the wall's start, so a distance from the end is
        // converted: 500 from the end of a 6000 wall gives 5500.
        position = wallLength - distance_;
    }
    // Both directions end in this call, because position already accounts for the chosen end.
    walls()->addNagelAtEnd(std::vector<logic_model::Beam*>(logs.begin(), logs.end()), position);
    refresh();
}

void BeamEditPanel::editEnds()
{
    const model_editor::ViewList views = selectedLogViews();
    if (views.empty() || !walls())
        return;
    walls()->editBeamEnds(views);
    refresh();
}

void BeamEditPanel::mergeLogs()
{
    auto* manager = model_editor::EditorsManagerImpl::Instance();
    // The wall editor is fetched by its index, whichever editor is current. The cast gives null
    // for another type, and then only the refresh below runs.
    if (auto* wall = manager ? dynamic_cast<model_editor::WallEditor*>(manager->editorByIndex(1)) : nullptr)
        wall->mergeBeams();
    refresh();
}

void BeamEditPanel::removeDowels()
{
    const View2D::WallsMediator::LogList logs = selectedLogs();
    if (logs.empty())
        return;
    {
        // One change of the selection: one undo step takes it back.
        logic_model::HouseUpdateGuard bracket;
        for (logic_model::Beam* log : logs)
            log->clearDowels();
    }
    // The guard's block has closed by now, so the editor is updated after the whole change is
    // complete.
    refresh();
}

void BeamEditPanel::onRows(RowOperation operation)
{
    View2D::WallsMediator* m = walls();
    if (!m)
        return;
    View2D::WallsMediator::RowList rows;
    m->collectSelectedRows(rows);
    // With no courses selected the operation is skipped, but the editor is still refreshed.
    if (!rows.empty()) {
        switch (operation) {
        case RowOperation::Clear: m->clearRows(rows); break;
        case RowOperation::Fill: m->fillRows(rows); break;
        case RowOperation::Copy: m->copyRows(rows); break;
        case RowOperation::Delete: m->deleteRows(rows); break;
        }
    }
    refresh();
}

}  // namespace gui
