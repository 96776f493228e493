#pragma once
// The dovetail socket cut into a bar for the dovetail end of a crossing bar.
#include "model/walls/dish.h"

namespace logic_model {

class DishDovetail : public Dish {
public:
    DishDovetail() = default;
    DishDovetail(double position, double width, double depth, Profile* profile, double angle, int kind, double size1,
                 double size2, bool flag, double size3, double size4, int code);
    DishDovetail(const DishDovetail& other);
    ~DishDovetail() override;

    std::unique_ptr<Dish> clone() const override;
    // Bottom of the socket within the course, from the course's bottom.
    double getSize1() const override { return size1; }
    // Dovetail depth ("Глубина" of the end that made the socket).
    double getSize2() const override { return size2; }
    // The face of the notched log the socket opens to; set: the front.
    bool getFlag() const override { return flag; }
    // Bevel width ("Ширина скоса") and neck width ("Ширина шейки") of the end.
    double getSize3() const { return size3; }
    double getSize4() const { return size4; }
    // The cut type of the end that made the socket.
    int getCode() const { return code; }

    void setSize1(double value) { size1 = value; }
    void setSize2(double value) { size2 = value; }
    void setFlag(bool value) { flag = value; }

    void assign(const DishDovetail& other);
    // The base equality, then the four sizes within 0.00001, code and flag.
    bool equals(const DishDovetail& other) const;

private:
    double size1 = 0.0;
    double size2 = 0.0;
    bool flag = false;
    double size3 = 0.0;
    double size4 = 0.0;
    int code = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("Dish", boost::serialization::base_object<Dish>(*this));
        ar& boost::serialization::make_nvp("size1", size1);
        ar& boost::serialization::make_nvp("size2", size2);
        ar& boost::serialization::make_nvp("flag", flag);
        ar& boost::serialization::make_nvp("size3", size3);
        ar& boost::serialization::make_nvp("size4", size4);
        ar& boost::serialization::make_nvp("code", code);
    }
};

}  // namespace logic_model

BOOST_CLASS_EXPORT_KEY(logic_model::DishDovetail)
