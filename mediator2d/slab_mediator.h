#pragma once
// The slab part: slabs, their beams and floors.
namespace View2D {

class Logic2DMediatorImpl;

class SlabMediator {
public:
    explicit SlabMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    SlabMediator(const SlabMediator&) = delete;
    SlabMediator& operator=(const SlabMediator&) = delete;

    Logic2DMediatorImpl* const mediator;
};

}  // namespace View2D
