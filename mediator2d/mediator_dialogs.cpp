#include "mediator2d/mediator_dialogs.h"

namespace View2D {

namespace {

class CancelledDialogs : public MediatorDialogs {
public:
    void showProfileLibrary(int) override {}
    void editBeamEnds(const std::list<logic_model::Beam*>&) override {}
    bool editEmbrasure(EmbrasureDialogRequest&) override { return false; }
};

MediatorDialogs* g_dialogs = nullptr;

}  // namespace

void installMediatorDialogs(MediatorDialogs* dialogs) { g_dialogs = dialogs; }

MediatorDialogs* mediatorDialogsInstalled() { return g_dialogs; }

MediatorDialogs& mediatorDialogs()
{
    static CancelledDialogs none;
    return g_dialogs ? *g_dialogs : none;
}

}  // namespace View2D
