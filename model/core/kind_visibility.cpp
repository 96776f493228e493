/*
 * Gives ten separate bool flags access by position. One private lookup turns an index into a
 * pointer, and reading, writing, setting all and comparing go through it, so they share one order
 * and one range check.
 */
#include "model/core/kind_visibility.h"

namespace View3D {

bool* KindVisibility::flag(int index) {
    // Built on each call, because the addresses belong to this object.
    bool* flags[count] = {&basement, &subBeam, &wallBeam, &column,  &embrasure,
                          &slabBeam, &floor,   &roof,     &truss,   &environment};
    return index >= 0 && index < count ? flags[index] : nullptr;
}

bool KindVisibility::get(int index) const {
    const bool* f = const_cast<KindVisibility*>(this)->flag(index);
    return f != nullptr && *f;
}

void KindVisibility::set(int index, bool visible) {
    if (bool* f = flag(index)) {
        *f = visible;
    }
}

void KindVisibility::setAll(bool visible) {
    for (int i = 0; i < count; ++i) {
        set(i, visible);
    }
}

bool KindVisibility::operator==(const KindVisibility& other) const {
    for (int i = 0; i < count; ++i) {
        if (get(i) != other.get(i)) {
            return false;
        }
    }
    return true;
}

}  // namespace View3D
