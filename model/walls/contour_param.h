#pragma once
// The named sizes of a parametric opening outline: each carries the texts the
// opening dialog shows beside it and whether it counts wall courses.
#include <string>

#include "model/core/serialization_support.h"

namespace logic_model {

// The head of a parameter as a contour type lists it: its label, its symbol on
// the type's picture and a third text left empty by every type.
struct ConturParamText {
    std::string caption;
    std::string symbol;
    std::string note;
};

// One size of a contour.
struct contur_param {
    std::string caption;
    std::string symbol;
    std::string note;
    double value = 0.0;
    // The value is a number of courses: the contour multiplies it by its course
    // scale (the wall's row height) before building the outline.
    bool inCourses = false;

    contur_param() = default;
    // The parameter of a template, value 0, not in courses.
    explicit contur_param(const ConturParamText& head) : caption(head.caption), symbol(head.symbol), note(head.note) {}

    // The size the outline is built with.
    double scaledValue(double scale) const { return inCourses ? value * scale : value; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("caption", caption);
        ar& boost::serialization::make_nvp("symbol", symbol);
        ar& boost::serialization::make_nvp("note", note);
        ar& boost::serialization::make_nvp("value", value);
        ar& boost::serialization::make_nvp("inCourses", inCourses);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::contur_param, 0)
