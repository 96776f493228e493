#pragma once
// Members that take their section from a library profile register with it, so
// that an edited profile can reach them. Moving to another profile (or to none)
// is one step for every kind of member.
#include "model/core/profile.h"

namespace logic_model {

// Unregisters member from current and registers it with next (either may be
// null), then makes next the current one. Nothing happens when they are the same.
template <class Member>
void moveProfileRegistration(Member* member, Profile*& current, Profile* next,
                             void (Profile::*add)(Member*), void (Profile::*remove)(Member*))
{
    if (next == current)
        return;
    if (current)
        (current->*remove)(member);
    current = next;
    if (current)
        (current->*add)(member);
}

}  // namespace logic_model
