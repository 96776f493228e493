#pragma once
// Things set out in rows beyond a drawing's edge, each straight out from its
// own place (axis bubbles, marks that found no room between the lines), as a
// draughtsman staggers a tight row: taken in their order along the edge,
// each stands in the nearest row where it clears the last one set in that
// row. Their leaders, running straight out, pass between the nearer ones and
// never cross.
#include <cstddef>
#include <optional>
#include <vector>

namespace logic_model {
namespace report {

class RowsOut {
public:
    // Two neighbours of a row keep `gap` apart.
    explicit RowsOut(double gap) : gap_(gap) {}

    // Whether a thing reaching `half` either side of `along` clears the last
    // one set in the row (any row past those set is free).
    bool clears(std::size_t row, double along, double half) const
    {
        if (row >= last_.size() || !last_[row])
            return true;
        const Seat& before = *last_[row];
        return along - before.along >= half + before.half + gap_;
    }
    void take(std::size_t row, double along, double half)
    {
        if (row >= last_.size())
            last_.resize(row + 1);
        last_[row] = Seat{along, half};
    }

private:
    struct Seat {
        double along, half;
    };
    std::vector<std::optional<Seat>> last_;
    double gap_;
};

}  // namespace report
}  // namespace logic_model
