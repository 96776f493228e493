#pragma once

#include "platform/user_interface.h"

#include <wx/string.h>
#include <wx/weakref.h>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class WaitBox;

// The backend of the program: wx dialogs owned by the application's top
// window. Install it once the wx application is initialised and remove it
// before wx shuts down.
class WxUi : public UserInterface {
public:
    ~WxUi() override;

    std::optional<MessageResult::MessageResultsEnum> showMessage(
        const std::string& text, MessageType::MessageTypesEnum kind) override;
    std::optional<MessageResult::MessageResultsEnum> showTitledMessage(
        const std::string& text, const std::string& title,
        MessageType::MessageTypesEnum kind) override;
    std::optional<std::string> askText(const std::string& caption,
                                       const std::string& value) override;
    std::optional<std::filesystem::path> chooseFile(const FileDialogRequest& request) override;
    void beginWait() override;
    void endWait() override;
    void pulseWait() override;
    std::pair<int, int> screenSize() override;

private:
    // The box belongs to wx; the reference goes empty when wx destroys it.
    wxWeakRef<WaitBox> waitBox_;
};

// "desc|pattern|...||" in the form wx's file dialogs take ("desc|pattern|...");
// all files when the filter has no usable pair.
wxString toWxWildcard(const std::string& filter);

wxString fromUtf8(const std::string& text);
std::string toUtf8(const wxString& text);

}  // namespace platform
