#pragma once
// Scoped update brackets: every edit of the model runs inside one, and the guards
// keep begin and end balanced on every path, exceptions included.
#include "model/core/model_element.h"

namespace logic_model {

class House;

// One bracket on one element.
class UpdateGuard {
public:
    explicit UpdateGuard(ModelElement* element);
    ~UpdateGuard();
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    ModelElement* element_;
};

// One bracket on the house of the current project. The guard closes the house it
// opened, so a bracket stays balanced even when the project's house is replaced
// inside it (the project keeps one house object and replaces its contents).
class HouseUpdateGuard {
public:
    HouseUpdateGuard();
    ~HouseUpdateGuard();
    HouseUpdateGuard(const HouseUpdateGuard&) = delete;
    HouseUpdateGuard& operator=(const HouseUpdateGuard&) = delete;

    House* house() const { return house_; }

private:
    House* house_;
};

}  // namespace logic_model
