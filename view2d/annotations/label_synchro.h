#pragma once
// A synchroniser ties a text label to a model element and rewrites the
// label's text and place from the element each time the drawing is
// refreshed, so that generated labels follow the model without being
// generated again. Synchronisers live only while the program runs; whoever
// removes the element removes its synchroniser in the same step.
#include <boost/shared_ptr.hpp>

#include "view2d/annotations/text_label.h"

namespace View2D {
namespace Service {

class LabelSynchro {
public:
    virtual ~LabelSynchro() = default;
    LabelSynchro(const LabelSynchro&) = delete;
    LabelSynchro& operator=(const LabelSynchro&) = delete;

    virtual void update() = 0;
    const boost::shared_ptr<TextLabel>& getLabel() const { return label_; }

protected:
    // The label is shared with the drawing's label list.
    explicit LabelSynchro(boost::shared_ptr<TextLabel> label) : label_(std::move(label)) {}
    TextLabel& label() const { return *label_; }

private:
    boost::shared_ptr<TextLabel> label_;
};

}  // namespace Service
}  // namespace View2D
