#include "mediator2d/mediator_dialogs.h"

#include "model/core/house.h"
#include "model/core/profile_library.h"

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

bool activeProfileOrAsk(int kind)
{
    const auto active = [kind] {
        const logic_model::House* house = logic_model::currentHouse();
        return house && house->getProfileLibrary() && house->getProfileLibrary()->getActiveProfile(kind);
    };
    if (active())
        return true;
    mediatorDialogs().showProfileLibrary(kind);
    return active();
}

}  // namespace View2D
