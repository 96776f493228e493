#pragma once
// The foundation part: bands, plates and sill beams.
namespace View2D {

class Logic2DMediatorImpl;

class BasementMediator {
public:
    explicit BasementMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    BasementMediator(const BasementMediator&) = delete;
    BasementMediator& operator=(const BasementMediator&) = delete;

    Logic2DMediatorImpl* const mediator;
};

}  // namespace View2D
