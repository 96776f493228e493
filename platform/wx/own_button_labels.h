#pragma once
// The program's own texts on the buttons of its dialogs and message boxes,
// whatever the system locale.
//
// wxGTK hands a button whose id is a standard one (wxID_OK, wxID_CANCEL...)
// and whose label equals wx's standard label for it to GTK as a stock button,
// which GTK labels in the system's language. With wx's Russian catalog the
// standard label of wxID_CANCEL is "Отмена", so our "Отмена" became GTK's
// "Cancel" on an English or C desktop. GTK's message boxes and file dialogs
// likewise label their buttons from the locale unless given texts.
#include <wx/msgdlg.h>

class wxButton;
class wxFileDialog;

namespace platform {

// From now on every button shows its own label when GTK realizes it: a
// stock button gets the wx label back as plain text. The id stays, so Esc
// and Enter keep finding Cancel and OK. Install once the toolkit is up.
void keepOwnButtonLabels();

// Puts the button's wx label back in place of a GTK stock label; nothing for
// a button GTK already shows with plain text.
void restoreOwnLabel(wxButton& button);

// The Russian texts for the message box's buttons ("OK", "Отмена", "Да",
// "Нет"), for the buttons its style asks for.
void setRussianButtonLabels(wxMessageDialog& box, long buttons);

// "Отмена" and "Открыть" or "Сохранить" on the file dialog's buttons.
void setRussianButtonLabels(wxFileDialog& box, bool save);

}  // namespace platform
