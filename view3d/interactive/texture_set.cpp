/*
 * Turns the texture table into flat lists of choices and one current path per surface role, then
 * turns those paths into driver textures on the material slots. Loading works on strings and
 * colours alone and needs no driver; applying pushes the current paths to the slots. Roof,
 * basement, floor and paint choices update both the path and its slot, so applying again repeats
 * them. Loading has to come first, because paint choices pick from the default paths it fills. A
 * missing or unreadable picture ends as a slot without a texture, not as a failure.
 */
#include "view3d/interactive/texture_set.h"

#include <cstdlib>
#include <filesystem>

#include <tinyxml.h>

#include "platform/files/log_line.h"

namespace irr3D {

namespace {

// Null when the element lacks the attribute; callers test for that.
const char* attribute(const TiXmlElement* e, const char* name) { return e->Attribute(name); }

// "FF8B4513" or "0xFF8B4513": alpha, red, green, blue.
bool parseColour(const char* text, std::uint32_t& value)
{
    // On failure value is left untouched. A null text is accepted here, so callers can pass a
    // missing attribute straight in.
    if (!text || !*text)
        return false;
    std::string s(text);
    // A bare "0x" is too short to be stripped and then fails the digit check on its 'x'.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s = s.substr(2);
    // Eight hexadecimal digits fill 32 bits exactly. Fewer are accepted and leave the high bits
    // zero: "8B4513" gives 0x008B4513, alpha 0.
    if (s.empty() || s.size() > 8)
        return false;
    // strtoul would take leading blanks or a sign and stop quietly at the first bad character, so
    // every character is checked beforehand. The cast matters because isxdigit is undefined for
    // negative char values.
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    value = static_cast<std::uint32_t>(std::strtoul(s.c_str(), nullptr, 16));
    return true;
}

// Only writes the log line; the caller does the skipping.
void skipped(const std::string& section, const TiXmlElement* e, const char* lacking)
{
    platform::logLine("textures.xml: an entry of \"" + section + "\" (<" + e->ValueStr() + ">) without " + lacking +
                      " is skipped");
}

// Entries of a roof or basement group section: one group per child.
void readGroups(const TiXmlElement* section, const std::string& folder, std::vector<TextureGroup>& groups,
                std::vector<std::string>& paths, const std::string& sectionName)
{
    // Paths of all groups go into one flat list in file order, while the names stay in their
    // groups. flatIndex relies on this: the entry counts of the groups must add up to the number
    // of paths added.
    for (const TiXmlElement* g = section->FirstChildElement(); g; g = g->NextSiblingElement()) {
        TextureGroup group;
        const char* groupName = attribute(g, "name");
        group.name = groupName ? groupName : "";
        for (const TiXmlElement* e = g->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* name = attribute(e, "name");
            const char* path = attribute(e, "path");
            // Both attributes are tested before either list grows, so a bad entry cannot shift
            // later names against their paths.
            if (!name || !path) {
                skipped(sectionName, e, !name ? "\"name\"" : "\"path\"");
                continue;
            }
            group.entries.push_back(name);
            // The two strings are joined as they stand, with no separator put between them.
            paths.push_back(folder + path);
        }
        // A group is kept even when it has no usable entries; it then adds nothing to the running
        // index.
        groups.push_back(std::move(group));
    }
}

// Names and paths grow together, so one index serves both lists.
void readNamedPaths(const TiXmlElement* section, const std::string& folder, std::vector<std::string>& names,
                    std::vector<std::string>& paths, const std::string& sectionName)
{
    for (const TiXmlElement* e = section->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = attribute(e, "name");
        const char* path = attribute(e, "path");
        if (!name || !path) {
            skipped(sectionName, e, !name ? "\"name\"" : "\"path\"");
            continue;
        }
        names.push_back(name);
        paths.push_back(folder + path);
    }
}

}  // namespace

bool TextureSet::load(const std::string& folder)
{
    const std::string file = folder + "/textures.xml";
    TiXmlDocument doc;
    if (!doc.LoadFile(file.c_str(), TIXML_ENCODING_UTF8)) {
        platform::logLine("The texture table " + file + " cannot be read: " + doc.ErrorDesc() +
                          "; the 3D view draws without textures");
        return false;
    }
    // A document can parse without having a root element, for example when it holds just a
    // comment.
    const TiXmlElement* root = doc.RootElement();
    if (!root) {
        platform::logLine("The texture table " + file + " is empty; the 3D view draws without textures");
        return false;
    }
    // Sections may come in any order, since each fills its own lists and roles. Unknown ones are
    // passed over, and an absent one does not make the load fail.
    for (const TiXmlElement* section = root->FirstChildElement(); section; section = section->NextSiblingElement()) {
        const std::string kind = section->ValueStr();
        if (kind == "roof") {
            readGroups(section, folder, roofGroups, roofPaths, kind);
        } else if (kind == "basement") {
            readGroups(section, folder, basementGroups, basementPaths, kind);
        } else if (kind == "colors") {
            // Entry 0 stands for no paint; its value is never read.
            colorNames.push_back("Без покраски");
            // Pushed to keep both colour lists in step: with two colours in the table, their
            // indices are 1 and 2.
            colorValues.push_back(kNoPaint);
            for (const TiXmlElement* e = section->FirstChildElement(); e; e = e->NextSiblingElement()) {
                const char* name = attribute(e, "name");
                std::uint32_t value = 0;
                // The name is tested first, so an entry lacking both attributes is reported for
                // its name.
                if (!name || !parseColour(attribute(e, "color"), value)) {
                    skipped(kind, e, !name ? "\"name\"" : "a hexadecimal \"color\"");
                    continue;
                }
                colorNames.push_back(name);
                colorValues.push_back(value);
            }
        } else if (kind == "default") {
            // Must follow the order of the Default enum, because the position is the index: "rb_m"
            // at 1 lands in defaultPaths[kRbM].
            static const char* const defaults[kDefaultCount] = {"rb", "rb_m", "sb", "sb_m", "lu",
                                                                "lu_m", "be", "be_m", "dr", "dr_m"};
            // An absent element and one without text are treated alike: logged, and given an empty
            // path, which textureOf later takes as no texture.
            auto text = [&](const char* name) {
                const TiXmlElement* e = section->FirstChildElement(name);
                const char* t = e ? e->GetText() : nullptr;
                if (!t) {
                    platform::logLine(std::string("textures.xml: the default section has no \"") + name + "\"");
                    return std::string();
                }
                return folder + t;
            };
            for (int i = 0; i < kDefaultCount; ++i)
                defaultPaths[static_cast<std::size_t>(i)] = text(defaults[i]);
            currentPaths[kRoofPath] = text("rf");
            currentPaths[kBasementPath] = text("bs");
            currentPaths[kGroundPath] = text("gr");
            currentPaths[kReflectionPath] = text("sky");
            currentPaths[kTreePath] = text("tree");
            // These copy from defaultPaths, so they must follow the loop that fills it. Every
            // paintable role starts on its unpainted texture; stairs and frames start on the same
            // one as lumber but have their own roles, so they can change apart from it.
            currentPaths[kRoundLogPath] = defaultPaths[kRb];
            currentPaths[kSquaredLogPath] = defaultPaths[kSb];
            currentPaths[kLumberPath] = defaultPaths[kLu];
            currentPaths[kStairsPath] = defaultPaths[kLu];
            currentPaths[kFramePath] = defaultPaths[kLu];
            currentPaths[kLogEndPath] = defaultPaths[kBe];
            currentPaths[kBeamEndPath] = defaultPaths[kBe];
            currentPaths[kStairsEndPath] = defaultPaths[kBe];
            currentPaths[kDoorPath] = defaultPaths[kDr];
            // The same value that chooseColour gives for index 0.
            for (auto& c : currentColors)
                c = irr::video::SColor(kNoPaint);
        } else if (kind == "skydome") {
            readNamedPaths(section, folder, skyDomeNames, skyDomePaths, kind);
            // The first usable entry becomes the current one; with none, the role keeps the path
            // it had.
            if (!skyDomePaths.empty())
                currentPaths[kSkyDomePath] = skyDomePaths.front();
        } else if (kind == "floor") {
            readNamedPaths(section, folder, floorNames, floorPaths, kind);
            if (!floorPaths.empty())
                currentPaths[kFloorPath] = floorPaths.front();
        }
    }
    return true;
}

irr::video::ITexture* TextureSet::textureOf(irr::video::IVideoDriver* driver, const std::string& path)
{
    // An empty path is an ordinary case, used for painted frames, so it returns without a log
    // line.
    if (!driver || path.empty())
        return nullptr;
    // With an error code the check does not throw on a file system error; such a path counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        platform::logLine("The texture " + path + " is missing; its surfaces draw without it");
        return nullptr;
    }
    // The driver caches textures by name and owns them: asking again for the same path gives the
    // same texture, and the pointer must not be dropped here.
    irr::video::ITexture* t = driver->getTexture(path.c_str());
    if (!t)
        platform::logLine("The texture " + path + " cannot be read; its surfaces draw without it");
    return t;
}

// A null texture clears layer 0, so a failed path removes the previous picture instead of leaving
// it.
void TextureSet::setSlotTexture(irr::video::IVideoDriver* driver, Slot slot, const std::string& path)
{
    materials[slot].setTexture(0, textureOf(driver, path));
}

void TextureSet::applyTextures(irr::video::IVideoDriver* driver)
{
    // Indexed by Slot, so the order must follow that enum. Slot 5, the roof beam, shares the
    // lumber path; -1 marks glass, whose layer 0 is not set from a role.
    static const int slotRole[kSlotCount] = {kRoofPath,      kBasementPath, kRoundLogPath, kSquaredLogPath,
                                             kLumberPath,    kLumberPath,   -1,            kDoorPath,
                                             kFloorPath,     kStairsPath,   kFramePath,    kGroundPath,
                                             kLogEndPath,    kStairsEndPath, kBeamEndPath};
    for (int s = 0; s < kSlotCount; ++s) {
        irr::video::SMaterial& m = materials[static_cast<std::size_t>(s)];
        // The ground and the cut ends are drawn unlit. Glass, door and frame lighting is also
        // written by chooseColour, so the later of the two calls decides it.
        m.Lighting = !(s == kGround || s == kLogEnd || s == kStairsEnd || s == kBeamEnd);
        if (slotRole[s] >= 0)
            setSlotTexture(driver, static_cast<Slot>(s), currentPaths[static_cast<std::size_t>(slotRole[s])]);
    }
    // The ground's square winds counter-clockwise seen from above, which the
    // engine takes for its back: draw both sides, or there is no ground.
    materials[kGround].BackfaceCulling = false;
    // Gouraud shading blends the light across a log's facets, and normalising keeps that light
    // right when a node is scaled.
    materials[kRoundLog].GouraudShading = true;
    materials[kRoundLog].NormalizeNormals = true;
    materials[kGlass].MaterialType = irr::video::EMT_TRANSPARENT_REFLECTION_2_LAYER;
    materials[kGlass].setTexture(1, textureOf(driver, currentPaths[kReflectionPath]));
}

bool TextureSet::chooseRoof(irr::video::IVideoDriver* driver, int index)
{
    // The index runs across all groups, as flatIndex computes it.
    if (index < 0 || index >= static_cast<int>(roofPaths.size()))
        return false;
    currentPaths[kRoofPath] = roofPaths[static_cast<std::size_t>(index)];
    setSlotTexture(driver, kRoof, currentPaths[kRoofPath]);
    return true;
}

bool TextureSet::chooseBasement(irr::video::IVideoDriver* driver, int index)
{
    if (index < 0 || index >= static_cast<int>(basementPaths.size()))
        return false;
    currentPaths[kBasementPath] = basementPaths[static_cast<std::size_t>(index)];
    setSlotTexture(driver, kBasement, currentPaths[kBasementPath]);
    return true;
}

bool TextureSet::chooseFloor(irr::video::IVideoDriver* driver, int index)
{
    if (index < 0 || index >= static_cast<int>(floorPaths.size()))
        return false;
    currentPaths[kFloorPath] = floorPaths[static_cast<std::size_t>(index)];
    setSlotTexture(driver, kFloor, currentPaths[kFloorPath]);
    return true;
}

// Takes no driver because no material slot draws the sky dome; only the path is recorded.
bool TextureSet::chooseSky(int index)
{
    if (index < 0 || index >= static_cast<int>(skyDomePaths.size()))
        return false;
    currentPaths[kSkyDomePath] = skyDomePaths[static_cast<std::size_t>(index)];
    return true;
}

bool TextureSet::chooseColour(irr::video::IVideoDriver* driver, Family family, int index, irr::video::SColor& colour)
{
    if (index < -1 || index >= static_cast<int>(colorNames.size()))
        return false;
    // Decided by the index, not the value: a white picked from the table or as the custom colour
    // still counts as paint and takes the painted textures.
    const bool plain = index == 0;
    std::uint32_t value = kNoPaint;
    // Maps the family to the different order of customColors: logs, family 0, read element 1, and
    // openings, family 1, read element 0.
    if (index == -1)
        value = customColors[family == kOpenings ? 0 : family == kLogs ? 1 : 2];
    else if (!plain)
        value = colorValues[static_cast<std::size_t>(index)];
    colour = irr::video::SColor(value);
    const irr::video::SColor black(0xFF000000);
    // Sets the colours that tint the surface; black emission keeps the material from adding light
    // of its own.
    auto paint = [&](Slot s) {
        materials[s].AmbientColor = colour;
        materials[s].DiffuseColor = colour;
        materials[s].EmissiveColor = black;
    };
    switch (family) {
    case kLogs:
        // Index 3 selects kRbM, kSbM and kBeM here; index 0 brings back kRb, kSb and kBe.
        currentPaths[kRoundLogPath] = defaultPaths[plain ? kRb : kRbM];
        currentPaths[kSquaredLogPath] = defaultPaths[plain ? kSb : kSbM];
        currentPaths[kLogEndPath] = defaultPaths[plain ? kBe : kBeM];
        setSlotTexture(driver, kRoundLog, currentPaths[kRoundLogPath]);
        setSlotTexture(driver, kSquaredLog, currentPaths[kSquaredLogPath]);
        setSlotTexture(driver, kLogEnd, currentPaths[kLogEndPath]);
        for (Slot s : {kRoundLog, kSquaredLog, kLogEnd})
            paint(s);
        break;
    case kStairsFamily:
        // Only the stairs' own roles change, so lumber and beam ends keep their textures although
        // they share the defaults.
        currentPaths[kStairsPath] = defaultPaths[plain ? kLu : kLuM];
        currentPaths[kStairsEndPath] = defaultPaths[plain ? kBe : kBeM];
        setSlotTexture(driver, kStairs, currentPaths[kStairsPath]);
        setSlotTexture(driver, kStairsEnd, currentPaths[kStairsEndPath]);
        for (Slot s : {kStairs, kStairsEnd})
            paint(s);
        break;
    case kOpenings:
        // Painted frames show the colour alone, unlit, like a coat of paint.
        currentPaths[kFramePath] = plain ? defaultPaths[kLu] : std::string();
        currentPaths[kDoorPath] = defaultPaths[plain ? kDr : kDrM];
        setSlotTexture(driver, kFrame, currentPaths[kFramePath]);
        setSlotTexture(driver, kDoor, currentPaths[kDoorPath]);
        // Glass follows the lighting switch but is left out of the painting below, so its own
        // material colours stay.
        for (Slot s : {kGlass, kDoor, kFrame})
            materials[s].Lighting = plain;
        for (Slot s : {kFrame, kDoor})
            paint(s);
        break;
    }
    // Indexed by the family directly, unlike customColors.
    currentColors[family] = colour;
    return true;
}

// Adds the sizes of the groups before the wanted one. With groups of 3, 2 and 4 entries, group 2
// entry 1 gives 3 + 2 + 1 = 6. The entry is not checked against its group, so one past the end
// runs on into the next group; the choose methods reject only what falls outside the whole list.
int TextureSet::flatIndex(const std::vector<TextureGroup>& groups, int group, int entry)
{
    int index = 0;
    for (int g = 0; g < group && g < static_cast<int>(groups.size()); ++g)
        index += static_cast<int>(groups[static_cast<std::size_t>(g)].entries.size());
    return index + entry;
}

}  // namespace irr3D
