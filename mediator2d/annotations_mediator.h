#pragma once
// The annotations part: dimensions, labels, axes and snap segments of the
// editors and report drawings.
namespace View2D {

class Logic2DMediatorImpl;

class AnnotationsMediator {
public:
    explicit AnnotationsMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    AnnotationsMediator(const AnnotationsMediator&) = delete;
    AnnotationsMediator& operator=(const AnnotationsMediator&) = delete;

    // For a new project; the snap segments stay.
    void reset() {}

    Logic2DMediatorImpl* const mediator;
};

}  // namespace View2D
