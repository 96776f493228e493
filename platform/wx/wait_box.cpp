#include "platform/wx/wait_box.h"

#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace platform {

namespace {

// One step per pass, a pass every 25 ms: the bar sweeps in about 2.5 s.
constexpr int barRange = 100;
constexpr int passMilliseconds = 25;

}  // namespace

WaitBox::WaitBox(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxBORDER_RAISED | wxSTAY_ON_TOP),
      timer_(this) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
    group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY,
                                wxString::FromUTF8("Идут расчеты. Пожалуйста ждите...")),
               0, wxALL | wxALIGN_CENTER_HORIZONTAL, FromDIP(8));
    gauge_ = new wxGauge(group->GetStaticBox(), wxID_ANY, barRange, wxDefaultPosition,
                         wxSize(FromDIP(240), -1), wxGA_HORIZONTAL | wxGA_SMOOTH);
    group->Add(gauge_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));

    auto* frame = new wxBoxSizer(wxVERTICAL);
    frame->Add(group, 1, wxEXPAND | wxALL, FromDIP(8));
    SetSizerAndFit(frame);
    CentreOnScreen();

    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { step(); });
}

void WaitBox::start() {
    gauge_->SetValue(0);
    Show();
    Raise();
    timer_.Start(passMilliseconds);
    repaintNow();
}

void WaitBox::stop() {
    timer_.Stop();
    Hide();
}

void WaitBox::step() {
    if (!IsShown())
        return;
    const int next = gauge_->GetValue() + 1;
    gauge_->SetValue(next >= barRange ? 0 : next);
    repaintNow();
}

// The caller goes on computing without returning to the event loop, so
// paint now; only paint and size events run here, never user input.
void WaitBox::repaintNow() {
    Update();
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_UI);
}

}  // namespace platform
