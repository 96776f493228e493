#include "platform/wx/wx_ui.h"

#include "platform/file_dialogs.h"
#include "platform/wx/input_dialog.h"
#include "platform/wx/own_button_labels.h"
#include "platform/wx/wait_box.h"

#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace platform {

namespace {

// Dialogs need a running wx application; without one the box "cannot be shown".
bool guiAvailable() {
    return wxApp::GetInstance() && wxApp::GetInstance()->IsGUI();
}

wxWindow* dialogOwner() {
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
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

}  // namespace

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

WxUi::~WxUi() {
    if (waitBox_)
        waitBox_->Destroy();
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
                     fromUtf8(request.initialName.parent_path().string()),
                     fromUtf8(request.initialName.filename().string()),
                     toWxWildcard(request.filter),
                     save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    setRussianButtonLabels(box, save);
    if (box.ShowModal() != wxID_OK)
        return std::nullopt;
    return std::filesystem::path(toUtf8(box.GetPath()));
}

void WxUi::beginWait() {
    if (!guiAvailable())
        return;
    if (!waitBox_)
        waitBox_ = new WaitBox(dialogOwner());
    waitBox_->start();
}

void WxUi::endWait() {
    if (waitBox_)
        waitBox_->stop();
}

std::pair<int, int> WxUi::screenSize() {
    const wxSize size = wxGetDisplaySize();
    return {size.GetWidth(), size.GetHeight()};
}

void WxUi::pulseWait() {
    if (waitBox_)
        waitBox_->step();
}

}  // namespace platform
