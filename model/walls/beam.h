#pragma once
// One log or bar of a wall course. Besides its end treatments it carries the
// work done along its length: dowel holes, inner flat cuts and the notches cut
// where crossing walls sit on it. Its section is not its own: the course it
// lies in gives it (the wall's library profile for the course's half part).
#include <memory>
#include <vector>

#include "geometry/values/point3d.h"
#include "model/core/serialization_support.h"
#include "model/walls/common_beam.h"
#include "model/walls/dish.h"
#include "model/walls/dowel_hole.h"
#include "model/walls/flat_cut.h"
#include "model/walls/notch_request.h"

namespace logic_model {

class ProfileLibrary;

class Beam : public CommonBeam {
public:
    // No parent, no dowels, flat cuts or notches.
    Beam();
    // A log of the course whose frame is the translation to origin.
    Beam(ModelElement* course, double length, const math::geometry3D::Point& origin);
    // The member, its dowels and flat cuts; the copy has no notches (a course
    // derives its logs' notches from its own list, so a log copied into
    // another course takes that course's joints, not these).
    Beam(const Beam& other);
    // The same into an existing log: its own notches are deleted.
    Beam& operator=(const Beam& other);
    ~Beam() override;

    // --- CommonBeam
    // The course's section; null outside a course.
    const BeamProfile* getBeamProfile() const override;
    // Drops the dowels, places the log, clears the label.
    void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) override;
    // Logs are told apart by isSameShape instead.
    bool isEquivalentTo(const CommonBeam* other) const override;
    // The course's wall's profile; null outside a course.
    Profile* getLibraryProfile() const override;
    // The label, or the length in whole millimetres when it is empty.
    std::string getLabel() const override;
    int getKind() const override;

    // Dowels, kept sorted by position.
    const std::vector<DowelHole>& getDowels() const { return dowels; }
    // A dowel already within 0.00001 of position is replaced (different kinds
    // merge into kind 2); nothing is added at or beyond the log's length. A
    // position below 0 lies before the log: refused, nothing changes.
    void addDowel(double position, int kind);
    void removeDowelAt(double position);
    void clearDowels() { dowels.clear(); }

    // Inner flat cuts; the cuts at the ends belong to the end treatments.
    void addFlatCut(const FlatCut& cut) { flatCuts.push_back(cut); }
    const std::vector<FlatCut>& getFlatCuts() const { return flatCuts; }
    // Null outside the list.
    FlatCut* getFlatCut(std::size_t index);
    void removeFlatCut(std::size_t index);

    // Notches, kept sorted by position. The request's position is measured
    // along the log. Refused (false) when the notch would cut into an end
    // treatment, overlap a notch already there or cover the whole log.
    bool addDish(const NotchRequest& request);
    const std::vector<std::unique_ptr<Dish>>& getDishes() const { return dishes; }
    std::size_t getDishCount() const { return dishes.size(); }
    // Null outside the list.
    Dish* getDish(std::size_t index) const;
    void clearDishes() { dishes.clear(); }
    // The notches become copies of other's, as they stand: a copy of the
    // whole wall (an undo snapshot, a report's copy) keeps the cuts its logs
    // had, since nothing fits the joints again after an undo.
    void copyDishesOf(const Beam& other);
    // Removes the first notch at the position along the log (within the point
    // tolerance) and hands it over; null when none lies there.
    std::unique_ptr<Dish> takeDishAt(double position);
    // After the house was copied with its library: each notch takes the profile
    // of newLibrary at the place its profile has in oldLibrary (none when
    // oldLibrary does not hold it).
    void relinkDishProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary);
    // After a load: each notch links to the profile its archive named.
    void resolveDishProfiles(const ProfileLibrary& library);

    // Whether other is the same part: the same length in whole millimetres,
    // equal sections, and equal ends, notches, dowels and flat cuts, directly
    // or, for symmetric sections, with other turned end for end.
    bool isSameShape(const Beam& other) const;

    // Archives up to version 3 stored default ends without a flat cut for plain
    // ends; every load drops the label so marks are made afresh.
    void onAfterLoad(unsigned version);

private:
    bool sameDirectly(const Beam& other) const;
    bool sameMirrored(const Beam& other, double length) const;

    std::vector<DowelHole> dowels;
    std::vector<FlatCut> flatCuts;
    std::vector<std::unique_ptr<Dish>> dishes;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("CommonBeam", boost::serialization::base_object<CommonBeam>(*this));
        ar& boost::serialization::make_nvp("dowels", dowels);
        ar& boost::serialization::make_nvp("flatCuts", flatCuts);
        ar& boost::serialization::make_nvp("dishes", dishes);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Beam)
};

}  // namespace logic_model

// Version 3 and older: a plain end may be stored as a default end without flat cut.
BOOST_CLASS_VERSION(logic_model::Beam, 4)
BOOST_CLASS_EXPORT_KEY(logic_model::Beam)
