#pragma once
// Columns gathered under one mark label on the plan. The group refers to its
// columns by their index in the house's column list (the house keeps the
// indices valid when it removes columns); its label reads the abbreviation of
// the first member's library profile followed by the group number.
#include <list>
#include <string>

#include <boost/serialization/export.hpp>

#include "geometry/values/extent.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class Column;

class ColumnsGroup : public ModelElement {
public:
    // No parent and no members; label point (0, 0, 0), empty name, number -1,
    // the default extent, leaders drawn.
    ColumnsGroup();
    ColumnsGroup(ModelElement* parent, std::list<int> members, const math::Extent& extent, bool leaders,
                 std::string name, const math::geometry3D::Point& labelPoint);
    ColumnsGroup(const ColumnsGroup& other);
    ColumnsGroup& operator=(const ColumnsGroup& other);
    ~ColumnsGroup() override;

    const std::list<int>& getColumns() const { return members; }
    const std::string& getName() const { return name; }
    int getNumber() const { return number; }
    math::geometry3D::Point getLabelPoint() const { return labelPoint; }
    bool getLeaders() const { return leaders; }
    math::Extent getExtent() const { return extent; }

    // Numbers the group: the name becomes the abbreviation of the first
    // member's library profile (in the group's own house) followed by n; the
    // number alone outside a house or when there is no such profile.
    void setNumber(int n);

    void setLabelPoint(const math::geometry3D::Point& p) { labelPoint = p; }
    void setLeaders(bool value) { leaders = value; }
    void setExtent(double x1, double y1, double x2, double y2, double z1, double z2);

    // Adds a member by its index in the house's column list; a negative index
    // is refused.
    bool addColumn(int index);
    // Adds the column by its index in the group's own house; false outside a
    // house or when the house does not hold it.
    bool addColumn(const Column* column);
    // Drops every entry of the index.
    void removeColumn(int index);
    // The house removed the column at index: the members after it move down.
    void onColumnRemoved(int index);
    void clearColumns() { members.clear(); }

private:
    math::geometry3D::Point labelPoint;
    std::list<int> members;
    std::string name;
    int number = -1;
    math::Extent extent;
    bool leaders = true;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("labelPoint", labelPoint);
        ar& boost::serialization::make_nvp("members", members);
        ar& boost::serialization::make_nvp("name", name);
        ar& boost::serialization::make_nvp("number", number);
        ar& boost::serialization::make_nvp("left", extent.left);
        ar& boost::serialization::make_nvp("right", extent.right);
        ar& boost::serialization::make_nvp("top", extent.top);
        ar& boost::serialization::make_nvp("bottom", extent.bottom);
        ar& boost::serialization::make_nvp("zmin", extent.zmin);
        ar& boost::serialization::make_nvp("zmax", extent.zmax);
        ar& boost::serialization::make_nvp("leaders", leaders);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::ColumnsGroup, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::ColumnsGroup)
