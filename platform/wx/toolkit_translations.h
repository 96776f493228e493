#pragma once
// The toolkit's own texts (the buttons of message boxes and file dialogs:
// "Да", "Нет", "Отмена", "Сохранить") in Russian, from the wxstd catalog
// Debian ships in wx3.2-i18n. Only wx's translations are switched: the C
// library's locale stays as it is, so numbers keep their decimal point.
namespace platform {

// True when the catalog was found; without it wx keeps its English texts.
bool installRussianToolkitTexts();

// The desktop's locale (from the environment) for the C library, and so for
// GTK's own texts: its file dialogs say "Имя", "Домашняя папка" on a Russian
// desktop. Numbers are left out: the program writes and reads them with a
// decimal point whatever the desktop (LC_NUMERIC stays "C"). Call it before
// the toolkit starts, so that GTK starts in that language, and once more
// when wx is up (wx takes the desktop's locale for its own idea of it too).
void takeDesktopLocale();

}  // namespace platform
