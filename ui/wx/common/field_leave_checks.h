#pragma once
// The fields a dialog reads as they are typed hold what they show: a user
// who leaves one (Tab or a click on another control of the dialog, Return)
// while its text is none the field takes gets the model's message and is
// put back on the field, its text kept. Leaving for the dialog's "Отмена" button or for
// another window is no step inside the dialog and is not checked.
#include <wx/textctrl.h>

#include <functional>

namespace gui {

class FieldLeaveChecks {
public:
    // cancelId: the button that gives the dialog's typing up.
    explicit FieldLeaveChecks(int cancelId = wxID_CANCEL) : cancelId_(cancelId) {}

    // leave asks the model whether the user may leave the edit; it answers
    // false after showing its message.
    void watch(wxTextCtrl* edit, std::function<bool()> leave);

    // Runs a step of the model that may refuse a field with a message (a
    // line chosen, OK). While it runs the watches stay quiet, so that one
    // move of the user brings one message, however many of the dialog's
    // events it causes (the focus leaving the edit and the click landing
    // on a list).
    bool ask(const std::function<bool()>& step);

    // A click that leaves the edit for a list line or kind the model will
    // refuse: the view has put its list back, and the step runs (its
    // message, the user back on the edit) once the toolkit has finished
    // with the click. A message shown in the middle of it would leave the
    // focus where the click's end puts it, and the next event of the same
    // click would bring a second message.
    void refuseLater(wxTextCtrl* edit, std::function<bool()> step);

private:
    void check(wxTextCtrl* edit, const std::function<bool()>& leave);
    // The user back on the edit, now and once more after whatever the
    // toolkit still does with the event that left it.
    static void backTo(wxTextCtrl* edit);

    int cancelId_;
    bool asking_ = false;
    bool refusing_ = false;
};

}  // namespace gui
