#pragma once
// The named integer parameters of a parametric roof shape: slope angles in whole
// degrees, widths in millimetres, a slope-direction switch. The roof-shape
// dialog lists them in key order and edits the values in place.
#include <cstdint>
#include <map>
#include <string>

namespace logic_model {

struct RoofShapeParam {
    RoofShapeParam() = default;
    RoofShapeParam(std::string label, std::int32_t value, std::string picture)
        : label(std::move(label)), value(value), picture(std::move(picture))
    {
    }

    std::string label;    // caption in the dialog, UTF-8
    std::int32_t value = 0;
    std::string picture;  // full path of the picture that explains the parameter
};

// Parameters keyed by math::hashString of their short ASCII name. Only the key
// is kept; the signed-key order is the order the dialog lists them in.
class ParameterMap {
public:
    using Items = std::map<std::int32_t, RoofShapeParam>;

    static std::int32_t keyOf(const std::string& name);

    // Inserts a copy; an entry already under the name's key stays and the new
    // one is dropped.
    void add(std::string name, const RoofShapeParam& param);
    // A copy of the entry, or an empty record with value 0 when there is none.
    RoofShapeParam get(std::string name) const;
    // Overwrites an existing entry; false and nothing changed when absent.
    bool set(std::string name, const RoofShapeParam& param);
    void clear() { items_.clear(); }

    const Items& getItems() const { return items_; }
    Items& getItems() { return items_; }

    bool operator==(const ParameterMap& other) const;

private:
    Items items_;
};

}  // namespace logic_model
