// The program's dialogs on a real X server: a message box belongs to the
// window that asked for it, and a dialog is wide enough for its caption.
#include "platform/surface/input_box.h"
#include "platform/surface/notify_user.h"
#include "platform/wx/caption_fit.h"
#include "platform/wx/input_dialog.h"
#include "platform/wx/tests/wx_dialog_testing.h"
#include "platform/wx/wx_ui.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using wx_testing::cancel;
using wx_testing::DialogWatch;
using wx_testing::onScreen;
using wx_testing::startWx;

// Runs the step once the watched dialog is on the screen.
class WhenShown {
public:
    WhenShown(DialogWatch& watch, std::function<void(wxDialog&)> step) : watch_(watch), step_(std::move(step)) {
        poll_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (!onScreen(watch_.open))
                return;
            poll_.Stop();
            step_(*watch_.open);
        });
        poll_.Start(20);
    }
    ~WhenShown() { poll_.Stop(); }

private:
    DialogWatch& watch_;
    std::function<void(wxDialog&)> step_;
    wxTimer poll_;
};

class DialogOwner : public ::testing::Test {
protected:
    void SetUp() override {
        if (!startWx())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "Tarvel");
        frame->Show();
        wxTheApp->SetTopWindow(frame);
        platform::installUserInterface(ui);
    }
    void TearDown() override {
        platform::installUserInterface(nullptr);
        if (frame) {
            wxTheApp->SetTopWindow(nullptr);
            frame->Destroy();
            wxTheApp->ProcessPendingEvents();
        }
    }

    std::shared_ptr<platform::WxUi> ui = std::make_shared<platform::WxUi>();
    wxFrame* frame = nullptr;
};

// A message asked from a modal dialog is modal to that dialog, not to the
// main window: the window manager brings it back when the dialog is clicked.
TEST_F(DialogOwner, AMessageFromADialogBelongsToTheDialog) {
    struct Case {
        const char* what;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"message", [] { NotifyUser::Message("Введите число.", MessageType::Ok); }},
        {"input box", [] {
             std::string value;
             InputBox::ask("Название 3D вида", &value);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxDialog asking(frame, wxID_ANY, wxString::FromUTF8("Параметры проема"));
        wxWindow* owner = nullptr;
        DialogWatch watch;
        WhenShown dialogShown(watch, [&](wxDialog& dialog) {
            DialogWatch inner;
            WhenShown messageShown(inner, [&](wxDialog& message) {
                owner = message.GetParent();
                cancel(&message);
            });
            c.ask();
            dialog.EndModal(wxID_CANCEL);
        });
        asking.ShowModal();
        EXPECT_EQ(owner, &asking);
    }
}

// Without a dialog open, a message belongs to the main window.
TEST_F(DialogOwner, AMessageFromTheMainWindowBelongsToIt) {
    wxWindow* owner = nullptr;
    DialogWatch watch;
    WhenShown messageShown(watch, [&](wxDialog& message) {
        owner = message.GetParent();
        cancel(&message);
    });
    NotifyUser::Message("Готово", MessageType::Ok);
    EXPECT_EQ(owner, frame);
}

// A short text under a long caption: the dialog is as wide as the caption
// and the title bar's buttons need, so the caption is not cut to "О п... ме".
TEST_F(DialogOwner, ADialogIsWideEnoughForItsCaption) {
    wxDialog about(frame, wxID_ANY, wxString::FromUTF8("О программе"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&about, wxID_ANY, "Tarvel"));
    platform::fitCaption(about, *column);
    about.SetSizerAndFit(column);
    EXPECT_GE(about.GetClientSize().x, platform::captionFitWidth(about));
    EXPECT_GT(platform::captionFitWidth(about), about.GetTextExtent(about.GetTitle()).x + 100);

    platform::InputDialog input(frame, wxString::FromUTF8("Введите название вида для отчёта о доме"), "");
    EXPECT_GE(input.GetClientSize().x, platform::captionFitWidth(input));
    EXPECT_GT(platform::captionFitWidth(input), platform::captionFitWidth(about));
}

}  // namespace
