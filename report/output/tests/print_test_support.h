/*
 * Stands in for the user's dialogs while an object of the class lives: what the code asked is kept
 * in the shown members, and the test's prepared answer, or a cancel if there is none, goes back.
 */
#pragma once
// Scripted dialogs for the export tests.
#include <optional>

#include "mediator2d/mediator_dialogs.h"

namespace output_test {

class ScriptedDialogs : public View2D::MediatorDialogs {
public:
    ScriptedDialogs() { View2D::installMediatorDialogs(this); }
    ~ScriptedDialogs() override { View2D::installMediatorDialogs(nullptr); }

    void showProfileLibrary(int) override {}
    void editBeamEnds(const std::list<logic_model::Beam*>&) override {}
    bool editEmbrasure(View2D::EmbrasureDialogRequest&) override { return false; }

    bool choosePrint(View2D::PrintDialogRequest& request) override
    {
        // Recorded before the answer is looked at, so a test can inspect a cancelled dialog too.
        shownPrint = request;
        if (!printAnswer)
            return false;
        // Just the user's choices are copied; the printer list and the preselection stay as the
        // caller set them.
        request.printer = printAnswer->printer;
        request.copies = printAnswer->copies;
        request.area = printAnswer->area;
        request.toPdfFile = printAnswer->toPdfFile;
        return true;
    }
    bool editMachineExport(logic_model::ProjectParamsMachine& settings) override
    {
        shownMachine = settings;
        if (!machineAnswer)
            return false;
        settings = *machineAnswer;
        return true;
    }

    // Nothing: the user cancels.
    std::optional<View2D::PrintDialogRequest> printAnswer;
    std::optional<logic_model::ProjectParamsMachine> machineAnswer;
    std::optional<View2D::PrintDialogRequest> shownPrint;
    std::optional<logic_model::ProjectParamsMachine> shownMachine;
};

}  // namespace output_test
