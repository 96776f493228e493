#pragma once
// Where the glyphs of a face come from: fontconfig finds a font file for a
// family name ("Arial" is served by Liberation Sans, whose metrics match).
#include <string>

namespace Text {

struct FontFile {
    std::string path;  // empty when nothing was found
    int index = 0;     // the face inside a collection file
};

// The best file for the family, weight and slant. The face name is handed to
// fontconfig only as a family name, never parsed as a pattern, so a name from
// a project file cannot ask for other properties. An empty name asks for "Arial".
FontFile findFontFile(const std::string& family, bool bold, bool italic);

// The family every lookup falls back on when the matched file cannot be read.
inline const char* fallbackFamily() { return "DejaVu Sans"; }

}  // namespace Text
