#pragma once
// The seat a cover beam of a slab gets in the course it rests on.
#include "model/walls/dish.h"

namespace logic_model {

class DishSlab : public Dish {
public:
    DishSlab() = default;
    DishSlab(double position, double width, double depth, Profile* profile, double angle, int kind, double size1,
             double size2, int flag);
    DishSlab(const DishSlab& other);
    ~DishSlab() override;

    std::unique_ptr<Dish> clone() const override;
    // Level of the beam's bottom above the course's bottom.
    double getSize1() const override { return size1; }
    // How far the seat runs when the beam ends inside the wall; 0 when it passes through.
    double getSize2() const override { return size2; }
    // Which side of the wall a beam ending inside the wall lies on.
    bool getFlag() const override { return flag != 0; }

    void setSize1(double value) { size1 = value; }
    void setSize2(double value) { size2 = value; }
    void setFlag(int value) { flag = value; }

    void assign(const DishSlab& other);
    // The base equality, then both sizes within 0.00001 and the flag.
    bool equals(const DishSlab& other) const;

private:
    double size1 = 0.0;
    double size2 = 0.0;
    int flag = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("Dish", boost::serialization::base_object<Dish>(*this));
        ar& boost::serialization::make_nvp("size1", size1);
        ar& boost::serialization::make_nvp("size2", size2);
        ar& boost::serialization::make_nvp("flag", flag);
    }
};

}  // namespace logic_model

BOOST_CLASS_EXPORT_KEY(logic_model::DishSlab)
