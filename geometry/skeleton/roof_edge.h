#pragma once

// An edge of the roof graph: the numbers of its two points in the roof's
// point vector. It lives below the model because the straight skeleton, which
// the automatic roof stands on, already produces its edges in this form.
namespace logic_model {

class RoofEdge {
public:
    // Both indices start as -1, which names no point.
    RoofEdge() = default;
    RoofEdge(int first, int second) : first_(first), second_(second) {}

    int getFirstIndex() const { return first_; }
    int getSecondIndex() const { return second_; }
    void setFirstIndex(int index) { first_ = index; }
    void setSecondIndex(int index) { second_ = index; }

    // Directed: (a, b) and (b, a) are different edges.
    bool operator==(const RoofEdge& e) const { return first_ == e.first_ && second_ == e.second_; }
    bool operator!=(const RoofEdge& e) const { return !(*this == e); }

private:
    int first_ = -1;
    int second_ = -1;
};

}  // namespace logic_model
