#pragma once
// The toolkit's own texts (the buttons of message boxes and file dialogs:
// "Да", "Нет", "Отмена", "Сохранить") in Russian, from the wxstd catalog
// Debian ships in wx3.2-i18n. Only wx's translations are switched: the C
// library's locale stays as it is, so numbers keep their decimal point.
namespace platform {

// True when the catalog was found; without it wx keeps its English texts.
bool installRussianToolkitTexts();

}  // namespace platform
