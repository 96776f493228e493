#pragma once
// A flat face planed along a log on its front, its back or both faces. One that
// runs from a log end belongs to that end's treatment; one inside the log sits
// in the log's own list and is placed by its offset.
#include "model/core/serialization_support.h"

namespace logic_model {

class FlatCut {
public:
    enum Type : int {
        kNone = 0,
        kFront = 1,  // "Спереди"
        kBack = 2,   // "Сзади"
        kBoth = 3,   // "С двух сторон"
    };

    // Type none; width, depth and radius from the current project's beam-end settings.
    FlatCut();
    FlatCut(const FlatCut&) = default;
    FlatCut& operator=(const FlatCut&) = default;

    int getType() const { return type; }
    void setType(int t) { type = t; }
    bool isInner() const { return inner; }
    void setInner(bool value) { inner = value; }
    double getWidth() const { return width; }
    void setWidth(double value) { width = value; }
    double getDepth() const { return depth; }
    void setDepth(double value) { depth = value; }
    double getRadius() const { return radius; }
    void setRadius(double value) { radius = value; }
    double getOffset() const { return offset; }
    void setOffset(double value) { offset = value; }

    // Width, depth and radius again from the project's settings (after the user
    // changed them in the flat-cut dialog).
    void loadDefaults();

    // Two cuts of type none are equal whatever their sizes; otherwise type,
    // inner flag and the four sizes (within 0.00001) must agree. Null: false.
    bool equals(const FlatCut* other) const;
    // The same for the other log turned end for end: front and back swap.
    bool equalsMirrored(const FlatCut* other) const;

private:
    bool sameSizes(const FlatCut& other) const;

    int type = kNone;
    bool inner = false;
    double width = 0.0;   // along the log; for an end's cut measured from that end
    double depth = 0.0;   // into the log
    double radius = 0.0;  // rounding where the flat face runs out
    double offset = 0.0;  // start of an inner cut from the log's start

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("type", type);
        ar& boost::serialization::make_nvp("inner", inner);
        ar& boost::serialization::make_nvp("width", width);
        ar& boost::serialization::make_nvp("depth", depth);
        ar& boost::serialization::make_nvp("radius", radius);
        ar& boost::serialization::make_nvp("offset", offset);
    }
};

}  // namespace logic_model
