/*
 * Stores and looks up roof parameters by the hash of their name, and compares two sets entry by
 * entry.
 */
#include "model/roof/roof_shape_param.h"

#include "geometry/values/numeric.h"

namespace logic_model {

std::int32_t ParameterMap::keyOf(const std::string& name)
{
    // Names with equal hashes share one entry, so the names in one map must hash differently.
    return math::hashString(name.c_str());
}

void ParameterMap::add(std::string name, const RoofShapeParam& param)
{
    items_.emplace(keyOf(name), param);
}

RoofShapeParam ParameterMap::get(std::string name) const
{
    const auto it = items_.find(keyOf(name));
    return it == items_.end() ? RoofShapeParam() : it->second;
}

bool ParameterMap::set(std::string name, const RoofShapeParam& param)
{
    const auto it = items_.find(keyOf(name));
    if (it == items_.end())
        return false;
    it->second = param;
    return true;
}

bool ParameterMap::operator==(const ParameterMap& other) const
{
    if (items_.size() != other.items_.size())
        return false;
    // Both maps iterate in key order, so equal maps match position by position; the size check
    // keeps b from running past the end.
    auto b = other.items_.begin();
    for (const auto& [key, param] : items_) {
        if (key != b->first || param.label != b->second.label || param.value != b->second.value ||
            param.picture != b->second.picture)
            return false;
        ++b;
    }
    return true;
}

}  // namespace logic_model
