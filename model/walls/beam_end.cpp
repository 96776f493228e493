/*
 * Stores one end's cut as a kind, a cut type and a list of sizes reached by position or by name,
 * and compares such ends. Both comparisons share sameShape and differ in how they match the flat
 * cut. The free functions add the null case, since a member without a treatment has no object.
 */
#include "model/walls/beam_end.h"

#include "geometry/values/numeric.h"

namespace logic_model {

namespace {
// Sizes of two ends are the same part when they differ by less than this.
constexpr double kEndSizeTolerance = 0.1;
}  // namespace

BeamEnd::BeamEnd() = default;

BeamEnd::~BeamEnd() = default;

// Uses new because the copy constructor is protected and std::make_unique could not reach it.
std::unique_ptr<BeamEnd> BeamEnd::clone() const { return std::unique_ptr<BeamEnd>(new BeamEnd(*this)); }

double BeamEnd::valueAt(std::size_t index) const { return index < params.size() ? params[index].value : 0.0; }

void BeamEnd::setValueAt(std::size_t index, double value)
{
    if (index < params.size())
        params[index].value = value;
}

void BeamEnd::setParams(double first, double second, int type)
{
    setValueAt(0, first);
    setValueAt(1, second);
    cutType = type;
}

double BeamEnd::paramValue(const std::string& name) const
{
    for (const BeamEndParam& p : params)
        if (p.name == name)
            return p.value;
    return 0.0;
}

// Sizes are compared in list order, names included. The mark is not compared, so ends that differ
// in it alone still match.
bool BeamEnd::sameShape(const BeamEnd& other) const
{
    if (kind != other.kind || cutType != other.cutType || params.size() != other.params.size())
        return false;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].name != other.params[i].name ||
            !math::isEqual(params[i].value, other.params[i].value, kEndSizeTolerance))
            return false;
    }
    return true;
}

bool BeamEnd::equals(const BeamEnd* other) const
{
    return other && sameShape(*other) && flatCut.equals(&other->flatCut);
}

bool BeamEnd::equalsMirrored(const BeamEnd* other) const
{
    return other && sameShape(*other) && flatCut.equalsMirrored(&other->flatCut);
}

bool sameEnd(const BeamEnd* a, const BeamEnd* b)
{
    if (a == b)
        return true;  // both plain, or the very same end
    // A plain end against a treated one gives false here.
    return a && b && a->equals(b);
}

bool sameEndMirrored(const BeamEnd* a, const BeamEnd* b)
{
    if (a == b)
        return true;
    return a && b && a->equalsMirrored(b);
}

}  // namespace logic_model
