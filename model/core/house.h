#pragma once
// The one element that holds everything the user builds. Its contents live in
// House::Impl; undo, redo and loading replace them while the house object stays,
// so a House* stays valid for the project's lifetime, pointers to its elements
// only until the contents are replaced.
#include <list>
#include <memory>

#include "geometry/affine3d.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class Column;
class CommonBeam;
class ProfileLibrary;

class House : public ModelElement {
public:
    class Impl;

    House();
    // Copies are made under the serializing flag: attaching the copied elements
    // reports nothing.
    House(const House& other);
    House& operator=(const House& other);
    ~House() override;

    void relinkChildren() override;

    Impl* getImpl() { return impl.get(); }
    const Impl* getImpl() const { return impl.get(); }

    // Placement of the house in the 3D scene.
    math::geometry3D::Affine getTransform() const;
    // Assigns inside an update bracket on the house, only when it differs.
    void setTransform(const math::geometry3D::Affine& transform);

    ProfileLibrary* getProfileLibrary() const;

    // Columns, in list order.
    std::list<Column>& getColumns();
    int getColumnsCount() const;
    // 0-based; null for an index outside the list.
    Column* getColumn(int index) const;
    // 0-based position; -1 when the house does not hold the column.
    int getColumnIndex(const Column* column) const;
    // Part numbers of a column and of a slab beam in the house's part tables:
    // 1-based, -1 when the member's profile and rounded length are not listed.
    int getColumnPartNumber(const CommonBeam* column) const;
    int getSlabBeamPartNumber(const CommonBeam* beam) const;

private:
    void copyFrom(const House& other);

    // Load and save hooks, called with the class version as stored.
    void onBeforeLoad(unsigned version);
    void onAfterLoad(unsigned version);
    void onBeforeSave(unsigned version) const;
    void onAfterSave(unsigned version) const;

    std::unique_ptr<Impl> impl;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// The house of the project singleton.
House* currentHouse();

}  // namespace logic_model

#include "model/core/house_impl.h"

namespace logic_model {

template <class Archive>
void House::save(Archive& ar, const unsigned int version) const
{
    onBeforeSave(version);
    try {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("impl", *impl);
    } catch (...) {
        onAfterSave(version);  // a broken write must not leave the model serializing
        throw;
    }
    onAfterSave(version);
}

template <class Archive>
void House::load(Archive& ar, const unsigned int version)
{
    onBeforeLoad(version);
    try {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("impl", *impl);
    } catch (...) {
        // A broken archive skips the repair; the flag must still go, or no undo
        // snapshot would ever be taken again.
        g_serializing = 0;
        throw;
    }
    relinkChildren();  // under the flag: attaching the loaded elements reports nothing
    onAfterLoad(version);
}

}  // namespace logic_model
