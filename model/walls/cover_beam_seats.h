#pragma once
// Seats of floor and ceiling beams in the logs of the walls they rest on or
// pass through: one beam-seat notch per course the beam's height band covers.
namespace logic_model {

class CoverBeam;
class Wall;

// slabLevel: the vertical offset of the beam's slab. False when the beam
// misses the wall's courses, crosses it at 10 degrees or less, or a course of
// the range cannot take the seat (the seats requested before it stay).
bool fitCoverBeams(Wall& wall, const CoverBeam& beam, double slabLevel);

}  // namespace logic_model
