#pragma once
// One entry of the house's profile library: a whole section with the two half
// sections derived from it, the kind of element it is meant for, and the
// elements that use it, so that an edit of the profile reaches every user and a
// deleted profile leaves no element pointing at it.
#include <array>
#include <vector>

#include "model/core/serialization_support.h"
#include "model/walls/beam_profile.h"

namespace logic_model {

class Wall;
class CoverBeam;
class Truss;
class EndaBeam;
class RidgeBeam;
class Column;
class Dish;
class ProfileLibrary;

class Profile {
public:
    // Element kinds of library profiles.
    enum Kind : int {
        kWalls = 0,
        kFloorBeams = 1,  // slab joists
        kColumns = 2,
        kRafters = 3,  // trusses
        kValleyBeams = 4,
        kRidgeBeams = 5,
    };
    static constexpr int kKindCount = 6;

    // Section modes by which a course or member asks for a section.
    enum Mode : int {
        kFullSection = 0,
        kUpperHalfSection = 1,
        kLowerHalfSection = 3,
    };

    // Kind 0 with the default log section and its halves; no library, no users.
    Profile();
    // Sections, kind and library; no users.
    Profile(const Profile& other);
    // A copy that lives in library.
    Profile(const Profile& other, ProfileLibrary* library);
    // Detaches every user.
    ~Profile();
    Profile& operator=(const Profile&) = delete;

    // Sections, library and kind; the users stay.
    void assign(const Profile& other);

    // Mode 0 the whole section, 3 the lower half, anything else the upper half.
    BeamProfile* getBeamProfile(int mode);
    const BeamProfile* getBeamProfile(int mode) const;
    // Width of the whole section.
    double getWidth() const { return sections[0].getWidth(); }

    int getKind() const { return kind; }
    // Kinds 0-5 take that kind's default section (halves derived); any other
    // value is only stored.
    void setKind(int newKind);
    // Replaces the whole section and derives both halves from it.
    void setSection(const BeamProfile& section);

    ProfileLibrary* getLibrary() const { return library; }
    void setLibrary(ProfileLibrary* lib) { library = lib; }
    // Position in its library; -1 outside a library.
    int getIndexInLibrary() const;

    // Users. The element lists are sets ordered by address; the notch list keeps
    // insertion order and may repeat.
    void addWall(Wall* wall);
    void addCoverBeam(CoverBeam* beam);
    void addTrussMember(Truss* truss);
    void addEndaBeam(EndaBeam* beam);
    void addRidgeBeam(RidgeBeam* beam);
    void addColumn(Column* column);
    void addDish(Dish* dish);
    void removeWall(Wall* wall);
    void removeCoverBeam(CoverBeam* beam);
    void removeTrussMember(Truss* truss);
    void removeEndaBeam(EndaBeam* beam);
    void removeRidgeBeam(RidgeBeam* beam);
    void removeColumn(Column* column);
    void removeDish(Dish* dish);

    const std::vector<Wall*>& getWalls() const { return walls; }
    const std::vector<CoverBeam*>& getCoverBeams() const { return coverBeams; }
    const std::vector<Truss*>& getTrussMembers() const { return trussMembers; }
    const std::vector<EndaBeam*>& getEndaBeams() const { return endaBeams; }
    const std::vector<RidgeBeam*>& getRidgeBeams() const { return ridgeBeams; }
    const std::vector<Column*>& getColumns() const { return columns; }
    // The notches in the order they came, without the places emptied.
    std::vector<Dish*> getDishes() const;

    // No element uses the profile (notches do not count): it may be deleted.
    bool hasNoUsers() const;
    // Every user leaves the profile (its link set to none).
    void clearUsers();
    // Every user takes this profile again (after the library was copied or loaded).
    void relinkUsers();
    // The sections were edited: the users of that kind (and the notches) re-fit
    // to the profile.
    void refreshUsers(int userKind);

    // Half sections of a whole section: the part above, moved down to y = 0,
    // and the part below the cut at half the full height.
    static BeamProfile upperHalfSection(const BeamProfile& whole);
    static BeamProfile lowerHalfSection(const BeamProfile& whole);
    // The default whole section of kinds 0-5 (the log section otherwise).
    static BeamProfile defaultSection(int kind);

private:
    // full section; upper half section; lower half section
    std::array<BeamProfile, 3> sections;
    int kind = kWalls;
    std::vector<Wall*> walls;
    std::vector<CoverBeam*> coverBeams;
    std::vector<Truss*> trussMembers;
    std::vector<EndaBeam*> endaBeams;
    std::vector<RidgeBeam*> ridgeBeams;
    std::vector<Column*> columns;
    // A removed notch leaves an empty slot, found through the slot the notch
    // keeps, and the list is closed up once half of it is empty or before
    // the profile walks it: clearing the notches of a large house would
    // otherwise search and move the rest of the list for every notch.
    std::vector<Dish*> dishes;
    std::size_t emptiedDishes = 0;
    void closeUpDishes();
    ProfileLibrary* library = nullptr;

    friend class ProfileLibrary;
    friend class boost::serialization::access;
    // Users register again in their own load hooks; the library restores its link.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("fullSection", sections[0]);
        ar& boost::serialization::make_nvp("upperSection", sections[1]);
        ar& boost::serialization::make_nvp("lowerSection", sections[2]);
        ar& boost::serialization::make_nvp("kind", kind);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::Profile, 0)
