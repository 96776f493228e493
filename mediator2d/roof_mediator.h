#pragma once
// The roof part: roofs, their points, edges, surfaces and trusses.
namespace View2D {

class Logic2DMediatorImpl;

class RoofMediator {
public:
    explicit RoofMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    RoofMediator(const RoofMediator&) = delete;
    RoofMediator& operator=(const RoofMediator&) = delete;

    // Recomputes the roofs and numbers their trusses; nothing while roofs are
    // not drawn through the mediator.
    void numberTrusses() {}

    Logic2DMediatorImpl* const mediator;
};

}  // namespace View2D
