/*
 * Describes the wanted face as a fontconfig pattern, lets fontconfig complete it, then reads the
 * file path and face index out of the best match. Each failure on the way returns a result whose
 * path is still empty.
 */
#include "view2d/framework/font_file.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace Text {

namespace {

struct PatternDeleter {
    // Frees both patterns on every early return.
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

FontFile findFontFile(const std::string& family, bool bold, bool italic)
{
    FontFile found;
    Pattern pattern(FcPatternCreate());
    if (!pattern)
        return found;
    const std::string name = family.empty() ? std::string("Arial") : family;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return found;
    // FcFontMatch expects both substitutions to have run: first the configuration's aliases and
    // rules, then the defaults for whatever is still unset.
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match)
        return found;
    // The string stays the property of the matched pattern, so it is copied into the result before
    // that pattern is destroyed.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return found;
    found.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch)
        found.index = index;
    return found;
}

}  // namespace Text
