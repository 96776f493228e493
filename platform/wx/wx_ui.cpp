#include "platform/wx/wx_ui.h"

#include "platform/surface/file_dialogs.h"
#include "platform/wx/input_dialog.h"
#include "platform/wx/own_button_labels.h"
#include "platform/wx/wait_box.h"

#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <vector>

namespace platform {

namespace {

// The keys and clicks that reached the main window while it computed and
// drew nothing answer nothing the user saw then: a key pressed again while
// its command ran (F9 twice) would only run the command once more. They
// are dropped as the wait ends; every other event is kept, in its order.
void dropInputQueuedDuringTheWait() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display)
        return;
    // What the X server sent until now is in GDK's queue after this.
    gdk_display_sync(display);
    std::vector<GdkEvent*> kept;
    while (GdkEvent* event = gdk_event_get()) {
        switch (event->type) {
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE:
        case GDK_BUTTON_PRESS:
        case GDK_2BUTTON_PRESS:
        case GDK_3BUTTON_PRESS:
        case GDK_BUTTON_RELEASE:
        case GDK_SCROLL:
            gdk_event_free(event);
            break;
        default:
            kept.push_back(event);
        }
    }
    for (GdkEvent* event : kept) {
        gdk_event_put(event);
        gdk_event_free(event);
    }
}

// Dialogs need a running wx application; without one the box "cannot be shown".
bool guiAvailable() {
    return wxApp::GetInstance() && wxApp::GetInstance()->IsGUI();
}

// The main window: the wait box centres over it.
wxWindow* mainWindow() {
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// The window the user is working in: the top-level window that is active (a
// dialog, an editor's side panel), else the main window.
wxWindow* activeTopLevelWindow() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top && top->IsShown() && top->IsActive() && !top->IsBeingDeleted())
            return top;
    }
    return mainWindow();
}

long buttonsOf(MessageType::MessageTypesEnum kind) {
    switch (kind) {
    case MessageType::OkCancel:
        return wxOK | wxCANCEL;
    case MessageType::YesNo:
        return wxYES_NO;
    case MessageType::YesNoCancel:
    case MessageType::AbortRetryIgnore:  // three buttons relabelled below
        return wxYES_NO | wxCANCEL;
    case MessageType::Ok:
    default:
        return wxOK;
    }
}

std::optional<MessageResult::MessageResultsEnum> answerOf(MessageType::MessageTypesEnum kind,
                                                          int id) {
    const bool abortRetryIgnore = kind == MessageType::AbortRetryIgnore;
    switch (id) {
    case wxID_OK:
        return MessageResult::Ok;
    case wxID_CANCEL:
        return abortRetryIgnore ? MessageResult::Ignore : MessageResult::Cancel;
    case wxID_YES:
        return abortRetryIgnore ? MessageResult::Abort : MessageResult::Yes;
    case wxID_NO:
        return abortRetryIgnore ? MessageResult::Retry : MessageResult::No;
    default:
        return std::nullopt;
    }
}

// The X display GTK draws on, for the wait box's own connection; empty
// ($DISPLAY) when GTK runs on another backend.
std::string toolkitDisplayName() {
    GdkDisplay* display = gdk_display_get_default();
    if (display && GDK_IS_X11_DISPLAY(display))
        return gdk_display_get_name(display);
    return {};
}

// Centred over the main window while it is on the screen, else on the screen.
WaitBoxPlace waitBoxPlace() {
    WaitBoxPlace place;
    wxWindow* owner = mainWindow();
    if (!owner || !owner->IsShownOnScreen())
        return place;
    const double scale = owner->GetContentScaleFactor();
    const wxRect area = owner->GetScreenRect();
    place.x = static_cast<int>(area.x * scale);
    place.y = static_cast<int>(area.y * scale);
    place.width = static_cast<int>(area.width * scale);
    place.height = static_cast<int>(area.height * scale);
    place.scale = scale;
    return place;
}

// An operation that ends right after its closing message does not flash the
// box up again.
constexpr std::chrono::milliseconds kComeBackDelay{100};

}  // namespace

wxWindow* WxUi::dialogOwner() const {
    // A dialog opened from a modal dialog belongs to it, whichever window
    // the window manager has made active meanwhile: the newest open one.
    for (auto open = openDialogs_.rbegin(); open != openDialogs_.rend(); ++open)
        if ((*open)->IsShown())
            return *open;
    return activeTopLevelWindow();
}

wxString fromUtf8(const std::string& text) {
    return wxString::FromUTF8(text.data(), text.size());
}

std::string toUtf8(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

wxString toWxWildcard(const std::string& filter) {
    wxString wildcard;
    for (const FileFilter& pair : parseFileFilter(filter)) {
        if (!wildcard.empty())
            wildcard += '|';
        wildcard += fromUtf8(pair.description) + '|' + fromUtf8(pair.pattern);
    }
    return wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wildcard;
}

WxUi::WxUi() {
    Register();
}

WxUi::~WxUi() {
    Unregister();
}

std::optional<MessageResult::MessageResultsEnum> WxUi::showMessage(
    const std::string& text, MessageType::MessageTypesEnum kind) {
    return showTitledMessage(text, "Tarvel", kind);
}

std::optional<MessageResult::MessageResultsEnum> WxUi::showTitledMessage(
    const std::string& text, const std::string& title, MessageType::MessageTypesEnum kind) {
    if (!guiAvailable())
        return std::nullopt;
    wxMessageDialog box(dialogOwner(), fromUtf8(text), fromUtf8(title),
                        buttonsOf(kind) | wxICON_WARNING);
    if (kind != MessageType::AbortRetryIgnore)
        setRussianButtonLabels(box, buttonsOf(kind));
    else if (!box.SetYesNoCancelLabels(wxString::FromUTF8("Прервать"), wxString::FromUTF8("Повторить"),
                                  wxString::FromUTF8("Пропустить")))
        return std::nullopt;
    return answerOf(kind, box.ShowModal());
}

std::optional<MessageResult::MessageResultsEnum> WxUi::askQuestion(const std::string& text,
                                                                 const ButtonLabels& labels) {
    if (!guiAvailable())
        return std::nullopt;
    wxMessageDialog box(dialogOwner(), fromUtf8(text), "Tarvel", wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_WARNING);
    if (!box.SetYesNoCancelLabels(fromUtf8(labels.yes), fromUtf8(labels.no), fromUtf8(labels.cancel)))
        return std::nullopt;
    return answerOf(MessageType::YesNoCancel, box.ShowModal());
}

std::optional<std::string> WxUi::askText(const std::string& caption, const std::string& value) {
    if (!guiAvailable())
        return std::nullopt;
    InputDialog box(dialogOwner(), fromUtf8(caption), fromUtf8(value));
    if (box.ShowModal() != wxID_OK)
        return std::nullopt;
    return toUtf8(box.value());
}

std::optional<std::filesystem::path> WxUi::chooseFile(const FileDialogRequest& request) {
    if (!guiAvailable())
        return std::nullopt;
    const bool save = request.mode == FileDialogMode::Save;
    wxFileDialog box(dialogOwner(), save ? wxString::FromUTF8("Сохранить как") : wxString::FromUTF8("Открыть"),
                     fromUtf8(request.folder.string()), fromUtf8(request.initialName.filename().string()),
                     toWxWildcard(request.filter),
                     save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    setRussianButtonLabels(box, save);
    if (box.ShowModal() != wxID_OK)
        return std::nullopt;
    chosenFileType_ = box.GetFilterIndex();
    return std::filesystem::path(toUtf8(box.GetPath()));
}

void WxUi::beginWait() {
    if (!guiAvailable())
        return;
    waiting_ = true;
    coveringDialogs_.clear();
    if (!waitBox_)
        waitBox_ = std::make_unique<WaitBox>(toolkitDisplayName());
    waitBox_->setProgress({});
    waitBox_->show(waitBoxPlace());
}

void WxUi::showWaitProgress(const std::string& text) {
    if (waitBox_)
        waitBox_->setProgress(text);
}

void WxUi::endWait() {
    waiting_ = false;
    coveringDialogs_.clear();
    if (waitBox_)
        waitBox_->hide();
    if (guiAvailable())
        dropInputQueuedDuringTheWait();
}

int WxUi::Enter(wxDialog* dialog) {
    openDialogs_.push_back(dialog);
    if (waiting_) {
        coveringDialogs_.push_back(dialog);
        if (waitBox_)
            waitBox_->hide();
    }
    return wxID_NONE;  // the dialog shows as usual
}

void WxUi::Exit(wxDialog* dialog) {
    if (const auto open = std::find(openDialogs_.rbegin(), openDialogs_.rend(), dialog); open != openDialogs_.rend())
        openDialogs_.erase(std::next(open).base());
    const auto found = std::find(coveringDialogs_.begin(), coveringDialogs_.end(), dialog);
    if (found == coveringDialogs_.end())
        return;
    coveringDialogs_.erase(found);
    if (waiting_ && coveringDialogs_.empty() && waitBox_)
        waitBox_->show(waitBoxPlace(), kComeBackDelay);
}

std::pair<int, int> WxUi::screenSize() {
    const wxSize size = wxGetDisplaySize();
    return {size.GetWidth(), size.GetHeight()};
}

}  // namespace platform
