#pragma once
// The status bar as the editors and tools write to it: the main pane shows
// the cursor position, the pane "delta" the running measures of a gesture.
// Installed by the program, faked by tests; without one installed the texts
// go nowhere.
#include <string>

namespace gui {

class IStatusBar {
public:
    virtual ~IStatusBar() = default;
    // Sets the pane with that name when it exists; other names are ignored.
    virtual void setPaneText(const std::string& text, const std::string& pane) = 0;
    // Sets the main pane.
    virtual void setText(const std::string& text) = 0;
    // Adds a pane with that name.
    virtual void addPane(const std::string& name) = 0;

    // The installed status bar, or one that drops every text.
    static IStatusBar& Instance();
    // Null uninstalls. The caller keeps the object alive while it is installed.
    static void install(IStatusBar* statusBar);
};

// The pane of the gestures' running measures.
constexpr const char* kDeltaPane = "delta";
// The pane where a command that ends without a window of its own says what
// it did ("Сохранено 12 листов в ..."); the cursor position never covers it.
constexpr const char* kMessagePane = "сообщение";

// Says in the message pane what a command just did; an empty text clears it.
inline void tellCommandResult(const std::string& text) { IStatusBar::Instance().setPaneText(text, kMessagePane); }

}  // namespace gui
