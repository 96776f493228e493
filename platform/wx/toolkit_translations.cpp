/*
 * Sets two separate states: the language of wx's own texts and the C library's locale.
 */
#include "platform/wx/toolkit_translations.h"

#include <clocale>
#include <memory>

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

namespace platform {

bool installRussianToolkitTexts() {
    auto translations = std::make_unique<wxTranslations>();
    translations->SetLanguage(wxLANGUAGE_RUSSIAN);
    const bool found = translations->AddStdCatalog();
    // wx takes the object over and frees it at exit.
    wxTranslations::Set(translations.release());
    return found;
}

void takeDesktopLocale() {
    std::setlocale(LC_ALL, "");
    if (wxTheApp)
        wxUILocale::UseDefault();
    // Has to come last: LC_ALL above also took the number format, and a Russian one prints 1,5.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace platform
