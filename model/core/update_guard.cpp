/*
 * Each constructor opens an update bracket and the destructor closes it on the same stored
 * pointer; UpdateGuard on null does nothing.
 */
#include "model/core/update_guard.h"

#include "model/core/house.h"

namespace logic_model {

UpdateGuard::UpdateGuard(ModelElement* element) : element_(element)
{
    if (element_)
        element_->beginUpdate();
}

UpdateGuard::~UpdateGuard()
{
    if (element_)
        element_->endUpdate();
}

HouseUpdateGuard::HouseUpdateGuard() : house_(currentHouse())
{
    house_->beginUpdate();
}

HouseUpdateGuard::~HouseUpdateGuard() { house_->endUpdate(); }

}  // namespace logic_model
