#pragma once
// The one length a workshop reads for a piece: the longest extent of the
// piece as cut, along its axis, which is what it takes of the stock. A rafter
// with a plumb cut at one end and a square or bird's-mouth cut at the other
// takes its longer edge; one cut plumb at both ends takes the run between the
// top edge's far end and the bottom edge's far end; a log takes its overall
// length with its beam ends. Every document that prints a piece's length (its
// drawing's dimension, the part lists, the cutting maps, the machine file)
// and the 3D model read it here, so that one mark reads one number.
namespace logic_model {

class CommonBeam;

// Where the piece's solid starts and ends along its axis, measured from the
// member's start (z = 0 in its frame): 0 and the member's length, unless a
// slant cut longer than the piece sheared an end face past the other end.
struct AxisSpan {
    double from = 0.0;
    double to = 0.0;
    double length() const { return to - from; }
};

AxisSpan cutSpan(const CommonBeam& piece);

// cutSpan(piece).length().
double cutLength(const CommonBeam& piece);

}  // namespace logic_model
