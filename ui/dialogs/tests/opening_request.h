#pragma once
// The opening the dialog tests start from: a wall of 170 mm courses crossed
// by an axis "Б" at 3000, the opening "Форма №1" 1200 x 900 at the wall start.
#include "mediator2d/mediator_dialogs.h"

namespace gui_test {

inline View2D::EmbrasureDialogRequest formOneOpeningRequest() {
    View2D::EmbrasureDialogRequest request;
    request.courseHeight = 170.0;
    request.axisPositions = {3000.0};
    request.axisNames = {"Б"};
    request.contour.setScale(170.0);
    auto params = request.contour.getParams();
    params[0].value = 1200.0;
    params[1].value = 900.0;
    request.contour.setParams(params);
    return request;
}

}  // namespace gui_test
