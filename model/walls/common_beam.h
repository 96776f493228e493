#pragma once
// The base of every straight timber member: logs and bars of wall courses,
// columns, cover, free and sill beams, rafters, ridge and valley beams.
//
// Member frame: the section lies in local x-y with its bearing corner at the
// origin (x across the width, y up) and the member runs along local +z from its
// start (z = 0) to its finish (z = length). The guide points are the centre of
// the section's box at both ends: (w/2, h/2, 0) and (w/2, h/2, length).
#include <memory>
#include <string>

#include <boost/serialization/unique_ptr.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/polyhedra/polyhedron.h"
#include "model/core/geometry_serialization.h"
#include "model/core/object_guided_by_2_points.h"
#include "model/core/serialization_support.h"
#include "model/walls/beam_end.h"

namespace logic_model {

class BeamProfile;
class Profile;

class CommonBeam : public ObjectGuidedBy2Points {
public:
    // Element-kind codes (getKind): the reports and the machine export tell the
    // members apart by them.
    enum ElementKind : int {
        kCommonBeamKind = 0,  // CommonBeam itself, FreeBeam, SubstrateBeam
        kLogKind = 1,         // Beam, a log or bar of a wall course
        kCoverBeamKind = 2,
        kColumnKind = 3,
        kRoofBeamKind = 4,  // rafter
        kRidgeBeamKind = 5,
        kEndaBeamKind = 6,  // valley beam
    };

    // No ends, length 0, identity frame, empty label and body, not reversed.
    explicit CommonBeam(ModelElement* parent = nullptr);
    // The given length and frame, then attached to the parent (which reports a
    // first attachment unless a model is being loaded).
    CommonBeam(ModelElement* parent, double length, const math::geometry3D::Affine& frame);
    // A piece built from a given body (no parent): its length is the largest z
    // among the body's points with y >= 0.
    CommonBeam(const math::geometry3D::Polyhedron& body, const math::geometry3D::Affine& frame);
    // Clones both ends, copies the rest and attaches to the source's parent.
    CommonBeam(const CommonBeam& other);
    // The same into an existing member; its old ends are deleted.
    CommonBeam& operator=(const CommonBeam& other);
    ~CommonBeam() override;

    // --- ModelElement
    math::geometry3D::Affine localTransform() const override;

    // --- ObjectGuidedBy2Points
    // The section as the guided-element interface asks for it; derived classes
    // supply getBeamProfile.
    BeamProfile* getProfile() final;
    // Width and row height of the section; 0 while the member has none.
    double getWidth() const override;
    double getHeight() const override;
    double getLength() const override;
    // Assigns the frame directly (no update bracket).
    void setLocalTransform(const math::geometry3D::Affine& transform) override;
    math::geometry3D::Point getStartPoint() const override;
    math::geometry3D::Point getEndPoint() const override;
    // Places the member between two global points inside an update bracket: the
    // plan direction turns it about the vertical, a height difference does not
    // tilt it; the length is the 3D distance. The body is not rebuilt.
    void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) override;

    // --- CommonBeam's own
    // The member's section; null when it has none (a log outside a course).
    virtual const BeamProfile* getBeamProfile() const = 0;
    // Width, height and length within 0.1 and equal in whole millimetres, the
    // ends equal (directly, or crosswise when both sections are symmetric) and
    // the sections equal.
    virtual bool hasSameSize(const CommonBeam& other) const;
    // Whether the other member counts as the same part once the lengths agree.
    virtual bool isEquivalentTo(const CommonBeam* other) const = 0;
    // The library profile the section comes from; null for free and sill beams.
    virtual Profile* getLibraryProfile() const = 0;
    // Extrudes the section along the length, stores the body and returns it;
    // an empty body when the member has no section. A member that shears its
    // slant ends has them sheared into the stored body.
    virtual const math::geometry3D::Polyhedron& buildBody();
    // Whether the member's slant ends are taken into its solid by shearing
    // the end faces over the section's height (slant_end_shear.h) rather than
    // cut into the box: rafters and valley beams. The body and whatever draws
    // the member ask this, so that both show the same ends. No by default.
    virtual bool shearsSlantEnds() const;
    virtual std::string getLabel() const;
    virtual void setLabel(const std::string& text);
    virtual int getKind() const;
    // A heap copy; only the roof members make one, the others return null.
    virtual std::unique_ptr<CommonBeam> clone() const;

    // Ends. The member owns them; setting one deletes the previous end.
    BeamEnd* getStartEnd() const { return startEnd.get(); }
    BeamEnd* getFinishEnd() const { return finishEnd.get(); }
    void setStartEnd(std::unique_ptr<BeamEnd> end);
    void setFinishEnd(std::unique_ptr<BeamEnd> end);
    // A new end of the kind with its default sizes; 8 or any other code makes
    // the end plain.
    void setStartEndKind(int kind);
    void setFinishEndKind(int kind);
    // The end's kind (0-7), 8 for a plain end.
    int getStartEndKind() const;
    int getFinishEndKind() const;
    // Whether the end's sizes and its flat cut fit this member; null always fits.
    bool canApplyEnd(const BeamEnd* end) const;

    void setLength(double value) { length = value; }
    // The bearing corner at the start, in the parent's coordinates.
    math::geometry3D::Point getOrigin() const;
    // Move one end along the axis: a negative d lengthens at the start, a
    // positive one at the finish; a shortening by the whole length or more is
    // refused.
    void shiftStart(double d);
    void shiftFinish(double d);
    bool isReversed() const { return reversed; }
    void setReversed(bool value) { reversed = value; }

    // The member's course cuts it in two at x from the start (0 < x < length);
    // nothing for a member outside a course.
    void split(double x);
    // The same with x measured from the finish.
    void splitFromEnd(double x);

    const math::geometry3D::Polyhedron& getBody() const { return body; }

protected:
    // The label as stored, for kinds that derive a text when it is empty.
    const std::string& storedLabel() const { return label; }
    // Both ends the same (directly or, for symmetric sections, crosswise).
    bool hasSameEnds(const CommonBeam& other) const;

private:
    void copyFieldsFrom(const CommonBeam& other);
    // The point of the section's centre line at z, in global coordinates.
    math::geometry3D::Point centrePoint(double z) const;

    bool reversed = false;
    std::unique_ptr<BeamEnd> startEnd;
    std::unique_ptr<BeamEnd> finishEnd;
    double length = 0.0;
    math::geometry3D::Affine frame;
    std::string label;
    // A cache of buildBody: stale after any change, not stored.
    math::geometry3D::Polyhedron body;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ObjectGuidedBy2Points",
                                           boost::serialization::base_object<ObjectGuidedBy2Points>(*this));
        ar& boost::serialization::make_nvp("reversed", reversed);
        ar& boost::serialization::make_nvp("startEnd", startEnd);
        ar& boost::serialization::make_nvp("finishEnd", finishEnd);
        ar& boost::serialization::make_nvp("length", length);
        ar& boost::serialization::make_nvp("frame", frame);
        ar& boost::serialization::make_nvp("label", label);
    }
};

}  // namespace logic_model

BOOST_SERIALIZATION_ASSUME_ABSTRACT(logic_model::CommonBeam)
