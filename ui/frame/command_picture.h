#pragma once
// Where the picture of a command or a panel button comes from. What every
// desktop program has (new, open, save, undo, print...) takes the desktop's
// own icon, under the standard name icon themes give it ("document-open"...), so
// it follows the user's icon theme; the house commands take our drawings,
// one SVG file a command under the program folder.
#include <string>

namespace gui {

struct CommandPicture {
    enum class Source { None, Theme, Drawing };
    Source source = Source::None;
    // The theme's icon name, or the drawing's file name without ".svg".
    std::string name;

    static CommandPicture theme(std::string iconName) { return {Source::Theme, std::move(iconName)}; }
    static CommandPicture drawing(std::string fileName) { return {Source::Drawing, std::move(fileName)}; }

    bool empty() const { return source == Source::None; }
};

inline bool operator==(const CommandPicture& a, const CommandPicture& b)
{
    return a.source == b.source && a.name == b.name;
}

// The folder of the drawings inside the program folder.
constexpr const char* kDrawingFolder = "images/icons";

// Relative path of a drawing inside the program folder.
inline std::string drawingPath(const CommandPicture& picture)
{
    return std::string(kDrawingFolder) + "/" + picture.name + ".svg";
}

}  // namespace gui
