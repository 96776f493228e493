#pragma once
// The treatment of one end of a timber member: a kind, where the cut sits on the
// section, the kind's named sizes, and the flat cut made at that end. A member
// owns at most one per end; a plain end has none. The kinds are the classes of
// beam_end_kinds.h; they add no data, only their constructors and clone.
#include <memory>
#include <string>
#include <vector>

#include <boost/serialization/export.hpp>

#include "model/core/serialization_support.h"
#include "model/walls/flat_cut.h"

namespace logic_model {

// Names of the end sizes, as the beam-end dialog shows them; the size tests
// look the values up by them.
namespace beam_end_names {
inline constexpr const char* kWidth = "Ширина";
inline constexpr const char* kHeight = "Высота";
inline constexpr const char* kRadius = "Радиус";
inline constexpr const char* kDepth = "Глубина";
inline constexpr const char* kBevelWidth = "Ширина скоса";
inline constexpr const char* kNeckWidth = "Ширина шейки";
}  // namespace beam_end_names

// One named size of an end, mm.
struct BeamEndParam {
    BeamEndParam() = default;
    BeamEndParam(const std::string& n, double v) : name(n), value(v) {}

    std::string name;
    double value = 0.0;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("name", name);
        ar& boost::serialization::make_nvp("value", value);
    }
};

class BeamEnd {
public:
    // Kind codes: the rows of the beam-end dialog's list.
    enum Kind : int {
        kDefault = 0,         // "Без подрезки"
        kSlant = 1,           // "Скос"
        kStep = 2,            // "Прямой вырез"
        kArc = 3,             // "Вырез по дуге"
        kRectSlot = 4,        // "Прямой паз"
        kRectTenon = 5,       // "Прямой шип"
        kDovetailSlot = 6,    // "Трапеция паз"
        kDovetailTenon = 7,   // "Трапеция шип"
        kPlain = 8,           // what a member reports for an end without treatment
    };
    // Where the cut sits on the section.
    enum CutType : int {
        kFromBelow = 0,  // "Снизу"
        kFromAbove = 1,  // "Сверху"
        kLeft = 2,       // "Слева"
        kRight = 3,      // "Справа"
        kSymmetric = 4,  // "Симметричный"
    };

    // Default flat cut, kind 0, cut type 0, no parameters, empty mark.
    BeamEnd();
    virtual ~BeamEnd();

    // A new end of the same class with every field copied.
    virtual std::unique_ptr<BeamEnd> clone() const;

    int getKind() const { return kind; }
    int getCutType() const { return cutType; }
    void setCutType(int type) { cutType = type; }
    FlatCut& getFlatCut() { return flatCut; }
    const FlatCut& getFlatCut() const { return flatCut; }
    std::vector<BeamEndParam>& getParams() { return params; }
    const std::vector<BeamEndParam>& getParams() const { return params; }
    void setParamList(const std::vector<BeamEndParam>& list) { params = list; }
    const std::string& getMark() const { return mark; }
    void setMark(const std::string& m) { mark = m; }

    // The values of the first two parameters and the cut type in one call; a
    // value whose parameter the kind lacks is dropped.
    void setParams(double first, double second, int type);

    // The value of the parameter with that name; 0 when the kind has none.
    double paramValue(const std::string& name) const;

    // Same kind, cut type, parameters (names equal, values within 0.1) and
    // flat cut. Null: false.
    bool equals(const BeamEnd* other) const;
    // The same with the flat cuts compared for the other member turned end for end.
    bool equalsMirrored(const BeamEnd* other) const;

protected:
    BeamEnd(const BeamEnd&) = default;
    BeamEnd& operator=(const BeamEnd&) = default;

    void setKind(int k) { kind = k; }
    // Value of the parameter at a position; 0 when there is none.
    double valueAt(std::size_t index) const;
    void setValueAt(std::size_t index, double value);

private:
    bool sameShape(const BeamEnd& other) const;

    FlatCut flatCut;
    int kind = kDefault;
    int cutType = kFromBelow;
    std::vector<BeamEndParam> params;
    std::string mark;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("flatCut", flatCut);
        ar& boost::serialization::make_nvp("kind", kind);
        ar& boost::serialization::make_nvp("cutType", cutType);
        ar& boost::serialization::make_nvp("params", params);
        ar& boost::serialization::make_nvp("mark", mark);
    }
};

// Whether two ends of members match: both plain, the same object, or equal.
bool sameEnd(const BeamEnd* a, const BeamEnd* b);
// The same with the second member turned end for end.
bool sameEndMirrored(const BeamEnd* a, const BeamEnd* b);

}  // namespace logic_model

BOOST_CLASS_EXPORT_KEY(logic_model::BeamEnd)
