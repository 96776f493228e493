#pragma once
// How the joints of crossing walls and the fitting of cover beams ask a course
// (and through it a log) for a notch, and how a request becomes a notch object.
#include <memory>
#include <vector>

#include "model/walls/dish.h"

namespace logic_model {

struct NotchRequest {
    double position = 0.0;  // along the course (the wall's length coordinate)
    double depth = 0.0;
    double width = 0.0;
    Profile* profile = nullptr;  // the crossing member's library profile
    double angle = Dish::kDefaultAngle;
    int kind = Dish::kLowerHalfBowl;
    // Sizes of slab seats and dovetail sockets; bowls keep these values.
    double size1 = 0.0;
    double size2 = 0.0;
    int flag = 1;  // slab flag; the dovetail takes its low byte
    double size3 = 0.0;
    double size4 = 0.0;
    int code = 4;
};

// Kind 4 a slab seat, kind 5 a dovetail socket, any other kind a bowl. A log
// passes the request with the position measured along itself.
std::unique_ptr<Dish> makeDish(const NotchRequest& request);

// Adds the notch where a stable sort of the list by position puts it: after
// those at or before its position.
void insertByPosition(std::vector<std::unique_ptr<Dish>>& notches, std::unique_ptr<Dish> notch);

}  // namespace logic_model
