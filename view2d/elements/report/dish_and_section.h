#pragma once
// What a notch detail is drawn from: the notch and the section of the log
// that carries it. Both are borrowed; the record must outlive the views
// built on it.
namespace logic_model {
class Beam;
class BeamProfile;
class Dish;
}  // namespace logic_model

namespace View2D {

struct DishAndSection {
    const logic_model::Dish* notch = nullptr;
    const logic_model::BeamProfile* section = nullptr;

    // The notch on the log: the section is the log's own (none outside a course).
    static DishAndSection of(const logic_model::Dish& notch, const logic_model::Beam& log);
};

}  // namespace View2D
