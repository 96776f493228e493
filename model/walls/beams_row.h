#pragma once
// One course of a log wall: the logs that lie end to end at one level, the
// notches crossing members cut into that layer, and the frame that places the
// layer in its wall. The wall owns its courses bottom first and drives them;
// the course is where a cut turns into new logs and new end treatments.
//
// Course coordinates: logs lie along local z; a log covers [start, start +
// length] with start the z of its origin. A course notch covers [position -
// width/2, position + width/2] on the same axis.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <boost/serialization/export.hpp>
#include <boost/serialization/unique_ptr.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"
#include "model/walls/beam.h"
#include "model/walls/cut_edge.h"
#include "model/walls/dish.h"
#include "model/walls/log_course.h"
#include "model/walls/notch_request.h"

namespace logic_model {

class BeamProfile;
class Profile;
class ProfileLibrary;
class Wall;

class BeamsRow : public ModelElement, public LogCourse {
public:
    // Course modes: which part of the wall profile's section the course takes.
    enum Mode : int {
        kFullCourse = 0,
        kLowerHalfCourse = 1,
        kUpperHalfCourse = 3,
    };

    // Empty, mode 0, identity frame, no parent.
    BeamsRow();
    explicit BeamsRow(ModelElement* parent);
    // The source's parent, then assign(source): the copy has no course notches.
    BeamsRow(const BeamsRow& other);
    BeamsRow& operator=(const BeamsRow& other);
    ~BeamsRow() override;

    // Mode, frame and copies of the logs (no notches); the logs take this
    // course as parent.
    void assign(const BeamsRow& other);

    // --- ModelElement
    math::geometry3D::Affine localTransform() const override;
    // A report of one of the logs: the logs are sorted by start again, the
    // log's notches are fitted from the course notches, the report goes up.
    void onChildChanged(ModelElement* source) override;
    void relinkChildren() override;

    // --- LogCourse
    const BeamProfile* getLogSection() const override;
    Profile* getLogLibraryProfile() const override;
    // The part of the log from offset to offset + width (from its start) is
    // cut out; both new ends are plain. Width 0 splits the log at one point.
    void cutGap(CommonBeam* log, double offset, double width) override;

    // The parent wall; null outside a wall.
    Wall* getWall() const;
    // The wall's length; 0 outside a wall.
    double getWallLength() const;

    int getMode() const { return mode; }
    // No change report.
    void setMode(int m);
    void setLocalTransform(const math::geometry3D::Affine& transform) { frame = transform; }
    // The frame applied to the local origin.
    math::geometry3D::Point getOrigin() const;
    // Row height of the course section; 0 without a section.
    double getHeight() const;
    // Width of the course section; 0 without a section.
    double getWidth() const;

    std::size_t getBeamCount() const { return logs.size(); }
    bool isEmpty() const { return logs.empty(); }
    // Null outside the list.
    Beam* getBeam(std::size_t index);
    const Beam* getBeam(std::size_t index) const;
    // Ascending by start after every change report.
    std::list<Beam>& getBeams() { return logs; }
    const std::list<Beam>& getBeamsConst() const { return logs; }
    // Index of the log in the list; the count when it is not there.
    std::size_t indexOf(const CommonBeam* log) const;
    double getTotalLength() const;
    // False and both null without logs; else the first and last log.
    bool getFirstAndLast(Beam*& first, Beam*& last);
    // This course's index in its wall; the wall's course count when not found
    // (0 outside a wall).
    int getIndexInWall() const;
    // Course numbers in drawings count from 1.
    std::string getNumberText() const;

    // A new log from start with the given length, appended.
    Beam& addBeam(double start, double length);
    // Appends a copy of the log.
    Beam& appendBeam(const Beam& log);
    // Nothing when the log is not in the course.
    void removeBeam(const CommonBeam* log);
    // Nothing outside the list.
    void removeBeamAt(std::size_t index);
    void clear();

    // Course notches, ascending by position.
    const std::vector<std::unique_ptr<Dish>>& getDishes() const { return notches; }
    // Every log's notches and every course notch are deleted.
    void clearDishes();
    // The course notches become copies of the other course's, and each log
    // takes copies of the notches of the other's log at its place in the list
    // (the courses must hold copies of the same logs): a copied wall keeps
    // what its logs were fitted from and the cuts themselves.
    void copyNotchesOf(const BeamsRow& other);
    // Removes the first course notch at the position (within the point
    // tolerance) and hands it over; the logs' notches stay.
    std::unique_ptr<Dish> takeNotchAt(double position);
    // After the house was copied with its library: each notch takes the profile
    // at the same index of newLibrary.
    void relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary);
    // After a load: the notches of the course and of its logs take the
    // profiles their stored positions name in the house's library.
    void resolveProfileLinks(const ProfileLibrary& library);

    // Where x falls on the logs.
    enum Position : int {
        kOnNoLog = 0,
        kAtLogStart = 1,
        kInsideLog = 2,  // or at a butt joint of two logs
        kAtLogEnd = 3,
    };
    int classifyPosition(double x) const;

    // A notch into the logs under the request, or a gap when the crossing
    // member passes through the whole section; recorded as a course notch
    // unless a gap was cut.
    void addNotch(const NotchRequest& request);
    // The log's notches are made again from the course notches.
    void fitNotches(Beam& log);

    // The gap from a.position to b.position is cut out of the log: the piece
    // before it becomes a new log, the log keeps the piece after it.
    void splitBeam(Beam& log, const CutEdge& a, const CutEdge& b, bool slant);
    // Every log is cut between the two edges.
    void cutBetweenEdges(const CutEdge& a, const CutEdge& b, bool slant);
    // The span of the given logs (copies of logs of this course) becomes one log.
    void joinBeams(const std::vector<Beam>& copies);
    // Fills, extends or joins at the gap after log index (any index).
    void closeGapAfter(std::size_t index);
    // Logs over from .. to where the course has none beyond its logs' ends:
    // an empty course takes one log, the first log reaches back to from and
    // the last one on to to (as when the wall's ends are dragged), and a
    // stretch clear of the logs becomes a log of its own. The gaps between
    // logs are cuts of their own and stay.
    void coverSpan(double from, double to);
    // The wall start moved x inward / the wall end moved x outward.
    void trimStart(double x);
    void trimEnd(double x);
    // Every log and every course notch moves dz along the course.
    void shiftAlong(double dz);
    // The wall calls it on each course before its own step.
    void refresh() {}

private:
    void sortLogs();
    // splitBeam, giving the new first piece.
    Beam& splitOff(Beam& log, const CutEdge& a, const CutEdge& b, bool slant);
    std::list<Beam>::iterator findLog(const CommonBeam* log);

    std::list<Beam> logs;
    int mode = kFullCourse;
    std::vector<std::unique_ptr<Dish>> notches;
    math::geometry3D::Affine frame;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("logs", logs);
        ar& boost::serialization::make_nvp("mode", mode);
        ar& boost::serialization::make_nvp("notches", notches);
        ar& boost::serialization::make_nvp("frame", frame);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(BeamsRow)

public:
    // Logs read from an archive take this course as parent again.
    void onAfterLoad(unsigned version);
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::BeamsRow, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::BeamsRow)
