#include "mediator2d/mediator_dialogs.h"

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "platform/surface/notify_user.h"

#include <string>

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

std::string profileNeededMessage(int kind)
{
    static const char* const kFor[] = {"стен", "балок перекрытия", "столбов", "стропил", "ендовых балок", "коньков"};
    // The range check guards the table, which therefore needs an entry for each kind below
    // kKindCount. Kind 0 gives "стен"; kind -1 gives the general phrase.
    const char* what = kind >= 0 && kind < logic_model::Profile::kKindCount ? kFor[kind] : "этой части дома";
    return std::string("Для ") + what + " нужен профиль: выберите или добавьте его в библиотеке профилей.";
}

bool activeProfileOrAsk(int kind)
{
    // Asked before and after the dialog, so house and library are looked up afresh each time. No
    // house or no library counts as no active profile.
    const auto active = [kind] {
        const logic_model::House* house = logic_model::currentHouse();
        return house && house->getProfileLibrary() && house->getProfileLibrary()->getActiveProfile(kind);
    };
    if (active())
        return true;
    // The library opening by itself would not say why it is there.
    NotifyUser::Message(profileNeededMessage(kind), MessageType::Ok);
    mediatorDialogs().showProfileLibrary(kind);
    return active();
}

}  // namespace View2D
