#include "platform/wx/toolkit_translations.h"

#include <memory>

#include <wx/intl.h>
#include <wx/translation.h>

namespace platform {

bool installRussianToolkitTexts() {
    auto translations = std::make_unique<wxTranslations>();
    translations->SetLanguage(wxLANGUAGE_RUSSIAN);
    const bool found = translations->AddStdCatalog();
    // wx takes the object over and frees it at exit.
    wxTranslations::Set(translations.release());
    return found;
}

}  // namespace platform
