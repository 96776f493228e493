/*
 * Takes a path's parts from the name backwards, putting folders in front while the result stays
 * within the letter limit.
 */
#include "ui/common/shortened_path.h"

#include <vector>

#include "view2d/framework/utf8.h"

namespace gui {

namespace {

constexpr char kEllipsis[] = "…/";
// Counted in letters, as the limit is: in UTF-8 the same text takes four bytes.
constexpr std::size_t kEllipsisLetters = 2;

std::size_t letterCount(const std::string& text) { return Text::decodeUtf8(text).size(); }

}  // namespace

std::string shortenedPath(const std::filesystem::path& path, std::size_t letters) {
    const std::string whole = path.generic_string();
    if (letterCount(whole) <= letters || !path.has_parent_path())
        return whole;
    std::vector<std::string> parts;
    for (const std::filesystem::path& part : path.relative_path())
        parts.push_back(part.generic_string());
    std::string tail;
    std::size_t tailLetters = kEllipsisLetters;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        // The extra letter is the joining slash. With a limit of 10, "/aa/bbbb/cc.txt" takes 2 + 6
        // = 8 for the name; bbbb would make 13, so the result is "…/cc.txt".
        const std::size_t partLetters = letterCount(*part) + (tail.empty() ? 0 : 1);
        if (!tail.empty() && tailLetters + partLetters > letters)
            break;
        tail = tail.empty() ? *part : *part + "/" + tail;
        tailLetters += partLetters;
    }
    return kEllipsis + tail;
}

}  // namespace gui
