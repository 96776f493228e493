#pragma once
// The keys both camera animators answer by default: arrows and W, A, S, D
// move, E and Q go up and down. Engine key codes equal the virtual-key codes
// the main view passes on.
#include <irrlicht.h>

namespace irr3D {

inline irr::core::array<irr::SKeyMap> defaultCameraKeyMap()
{
    irr::core::array<irr::SKeyMap> map;
    map.push_back(irr::SKeyMap(irr::EKA_MOVE_FORWARD, irr::KEY_UP));
    map.push_back(irr::SKeyMap(irr::EKA_MOVE_FORWARD, irr::KEY_KEY_W));
    map.push_back(irr::SKeyMap(irr::EKA_MOVE_BACKWARD, irr::KEY_DOWN));
    map.push_back(irr::SKeyMap(irr::EKA_MOVE_BACKWARD, irr::KEY_KEY_S));
    map.push_back(irr::SKeyMap(irr::EKA_STRAFE_RIGHT, irr::KEY_RIGHT));
    map.push_back(irr::SKeyMap(irr::EKA_STRAFE_RIGHT, irr::KEY_KEY_D));
    map.push_back(irr::SKeyMap(irr::EKA_STRAFE_LEFT, irr::KEY_LEFT));
    map.push_back(irr::SKeyMap(irr::EKA_STRAFE_LEFT, irr::KEY_KEY_A));
    map.push_back(irr::SKeyMap(irr::EKA_JUMP_UP, irr::KEY_KEY_E));
    map.push_back(irr::SKeyMap(irr::EKA_CROUCH, irr::KEY_KEY_Q));
    return map;
}

// Sets the action of the first entry naming the event's key; false for a key
// the map does not name.
inline bool takeKey(const irr::core::array<irr::SKeyMap>& map, const irr::SEvent& event, bool actions[])
{
    if (event.EventType != irr::EET_KEY_INPUT_EVENT)
        return false;
    for (irr::u32 i = 0; i < map.size(); ++i)
        if (map[i].KeyCode == event.KeyInput.Key) {
            actions[map[i].Action] = event.KeyInput.PressedDown;
            return true;
        }
    return false;
}

inline irr::core::array<irr::SKeyMap> keyMapOf(const irr::SKeyMap* map, irr::u32 count)
{
    if (!map || count == 0)
        return defaultCameraKeyMap();
    irr::core::array<irr::SKeyMap> result;
    for (irr::u32 i = 0; i < count; ++i)
        result.push_back(map[i]);
    return result;
}

}  // namespace irr3D
