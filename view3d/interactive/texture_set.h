#pragma once
// Everything the interactive view knows about surfaces: the fifteen engine
// materials every node draws with, the texture files of each surface role,
// the choices offered to the user (roof and foundation groups, paint colours,
// skies, floors) and the current choice of each. Read from "textures.xml"
// beside the program.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <irrlicht.h>

namespace irr3D {

struct TextureGroup {
    std::string name;
    std::vector<std::string> entries;
};

class TextureSet {
public:
    // Material slots.
    enum Slot {
        kRoof = 0,
        kBasement = 1,
        kRoundLog = 2,
        kSquaredLog = 3,
        kLumber = 4,
        kRoofBeam = 5,
        kGlass = 6,
        kDoor = 7,
        kFloor = 8,
        kStairs = 9,
        kFrame = 10,
        kGround = 11,
        kLogEnd = 12,
        kStairsEnd = 13,
        kBeamEnd = 14,
        kSlotCount = 15,
    };
    // Surface roles of currentPaths.
    enum Role {
        kRoundLogPath = 0,
        kSquaredLogPath,
        kLogEndPath,
        kLumberPath,
        kBeamEndPath,
        kStairsPath,
        kStairsEndPath,
        kFramePath,
        kDoorPath,
        kFloorPath,
        kRoofPath,
        kBasementPath,
        kGroundPath,
        kReflectionPath,
        kSkyDomePath,
        kTreePath,
        kRoleCount,
    };
    // Default paths, in the order of their elements in the default section.
    enum Default { kRb = 0, kRbM, kSb, kSbM, kLu, kLuM, kBe, kBeM, kDr, kDrM, kDefaultCount };
    // The paint families; customColors are kept openings, logs, stairs and
    // currentColors logs, openings, stairs.
    enum Family { kLogs = 0, kOpenings = 1, kStairsFamily = 2 };

    static constexpr std::uint32_t kNoPaint = 0xFFFFFFFFu;

    std::array<irr::video::SMaterial, kSlotCount> materials;
    std::vector<TextureGroup> roofGroups;
    std::vector<TextureGroup> basementGroups;
    std::vector<std::string> colorNames;
    std::vector<std::uint32_t> colorValues;
    std::array<std::uint32_t, 3> customColors{};
    std::vector<std::string> roofPaths;
    std::vector<std::string> basementPaths;
    std::vector<std::string> floorNames;
    std::vector<std::string> floorPaths;
    std::vector<std::string> skyDomeNames;
    std::vector<std::string> skyDomePaths;
    std::array<std::string, kDefaultCount> defaultPaths;
    std::array<std::string, kRoleCount> currentPaths;
    // No paint until a colour is chosen: a table without its default section
    // must not draw the house black.
    std::array<irr::video::SColor, 3> currentColors{
        {irr::video::SColor(kNoPaint), irr::video::SColor(kNoPaint), irr::video::SColor(kNoPaint)}};

    // Reads folder + "/textures.xml". False, with a log line, when the file
    // cannot be read or parsed; the record then keeps what it had. Entries
    // lacking a name, a path or a hexadecimal colour are skipped with a log line.
    bool load(const std::string& folder);

    // Lighting, shading and the texture of every slot from its current path
    // through the driver; an empty or unreadable path leaves the slot bare.
    void applyTextures(irr::video::IVideoDriver* driver);

    // The driver's texture of a path; null for an empty path or a file that
    // cannot be read.
    static irr::video::ITexture* textureOf(irr::video::IVideoDriver* driver, const std::string& path);

    // Choices by their running index in the flat lists; false, and nothing
    // changes, for an index outside the list.
    bool chooseRoof(irr::video::IVideoDriver* driver, int index);
    bool chooseBasement(irr::video::IVideoDriver* driver, int index);
    bool chooseFloor(irr::video::IVideoDriver* driver, int index);
    bool chooseSky(int index);
    // Paint colour of a family: 0 no paint (the plain textures), -1 the
    // family's custom colour, else entry index of the colours. The colour
    // the nodes of the family are to take, or nothing for an index outside
    // the list.
    bool chooseColour(irr::video::IVideoDriver* driver, Family family, int index, irr::video::SColor& colour);

    // The running index of entry j of group g.
    static int flatIndex(const std::vector<TextureGroup>& groups, int group, int entry);

private:
    void setSlotTexture(irr::video::IVideoDriver* driver, Slot slot, const std::string& path);
};

}  // namespace irr3D
