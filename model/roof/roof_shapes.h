#pragma once
// The five parametric roof shapes. Each constructor names the shape and adds
// its parameters with their defaults; generate builds the roof.
#include "model/roof/roof_shape.h"

namespace logic_model {

// One plane falling from the chosen edge (or, with DOWNWASH 1, towards it).
class RoofShape1SlopingSurface : public RoofShape {
public:
    RoofShape1SlopingSurface();
    bool generate(bool alongLongestEdge) override;
};

// Two planes meeting at a ridge parallel to the chosen eave, gables at the ends.
class RoofShape2SlopingSurfaces : public RoofShape {
public:
    RoofShape2SlopingSurfaces();
    bool generate(bool alongLongestEdge) override;
};

// Four planes: two long slopes and a hip at each end.
class RoofShapeHip : public RoofShape {
public:
    RoofShapeHip();
    bool generate(bool alongLongestEdge) override;
};

// A broken cross-section whose upper part is hipped at each end.
class RoofShape4SlopingSurfaces : public RoofShape {
public:
    RoofShape4SlopingSurfaces();
    bool generate(bool alongLongestEdge) override;
    bool findMissingSegment(std::vector<RoofSegment> records, double& length, int& code,
                            double total) const override;
};

// A gable-ended roof whose slopes break: steep below, flatter above.
class RoofShapeMansard : public RoofShape {
public:
    RoofShapeMansard();
    bool generate(bool alongLongestEdge) override;
    bool findMissingSegment(std::vector<RoofSegment> records, double& length, int& code,
                            double total) const override;
};

}  // namespace logic_model
