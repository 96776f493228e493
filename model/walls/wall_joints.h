#pragma once
// Notches where two walls meet or cross. Walls whose courses are offset by half
// a course interlock: each log gets a bowl where a log of the other wall lies
// on or under it. Walls meeting square get dovetail sockets for the tenon ends
// of the other wall's logs.
namespace logic_model {

class BeamsRow;
class ObjectGuidedBy2Points;
class Wall;
struct BeamEndParam;

// Interlocks the pair (when exactly one of them starts with a half course),
// then cuts the sockets of square tenon joints. False when the walls do not
// meet or run parallel.
bool fitCrossingWalls(Wall& a, Wall& b);
// Only the sockets of square tenon joints.
void fitPerpendicularWalls(Wall& a, Wall& b);

// Where O's axis crosses W's guide line, measured along W from its start; 0
// for parallel lines.
double crossingPosition(const ObjectGuidedBy2Points& w, const ObjectGuidedBy2Points& o);
// The distance along W from its start to the near face of O (x = half O's
// width), or to its far face when O's axis lies less than x beyond W's start.
double crossingFaceOffset(const ObjectGuidedBy2Points& w, const ObjectGuidedBy2Points& o, double x);
// Plan angle of B relative to A, folded into [-90, 90].
double crossingAngle(const ObjectGuidedBy2Points& a, const ObjectGuidedBy2Points& b);

// Sockets in O for the tenon ends (kind 7) of W's logs at O's face.
void fitDovetailEnds(Wall& w, Wall& o, double offW, double offO);
// True when a log of the wall ends in a tenon. Such a wall cuts sockets in any
// wall square to it whose line its tenons reach, however far apart the two
// walls are; a pair of walls without tenons only interlocks where they meet.
bool hasTenonEnds(const Wall& wall);
bool dovetailEndAtFace(double z, double p0, double off, double wO);

}  // namespace logic_model
