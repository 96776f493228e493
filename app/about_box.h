#pragma once
// "О программе": the program's name and version, caption shown whole.
class wxWindow;

// Shows the box modal to the owner until the user closes it.
void showAboutBox(wxWindow* owner);
