#pragma once
// The geometry of a log of a wall course as its elevation draws it: the
// closed outline with the notches of crossing walls and the shapes of the
// ends, the marks at rectangular-notch and dovetail ends and at end flat
// cuts, and the separate contours of slab, dovetail and round-log notches.
// The drawing keeps 10 mm free at the bottom and the top of the course.
//
// Points are in the log's own frame (x along the log from its start, y up
// from the bottom of the course) unless said otherwise.
#include <vector>

#include "geometry/values/point2d.h"

namespace logic_model {
class Beam;
class BeamEnd;
class BeamProfile;
class Dish;
}  // namespace logic_model

namespace View2D {

// The sizes every routine reads.
struct LogMeasures {
    double length = 0.0;     // L
    double height = 0.0;     // H, the log's height
    double rowHeight = 0.0;  // RH, of the log's section
    double width = 0.0;      // D, width or diameter of the section
    double notchLine = 0.0;  // d, the notch depth line
    double originZ = 0.0;    // oz, the log's start along the course

    // Everything from the log; a log outside a course measures all zero.
    static LogMeasures of(const logic_model::Beam& log);
};

// An extra contour of a notch, in the course frame.
struct NotchContour {
    bool solid = true;
    bool visible = true;
    std::vector<math::geometry2D::Point> points;
};

// The marks of one end; points stay (0, 0) where the end has none.
struct EndMarks {
    math::geometry2D::Point cutLine[2];
    math::geometry2D::Point flatCutEnds[2];
};

namespace log_outline {

using Points = std::vector<math::geometry2D::Point>;

// How far a rectangular notch crossing at the angle (degrees) moves along a
// log of width D: (D/2) cot a truncated, for a = the angle rounded to whole
// degrees within -89..89; 0 otherwise.
int angleShift(double angle, double width);
// The same from the angle truncated to whole degrees (the far-face marks).
int truncatedAngleShift(double angle, double width);

// The crossing section of a notch (its profile's whole section); null without one.
const logic_model::BeamProfile* crossingSection(const logic_model::Dish& notch);

// The section contour clipped to the band kept free of the course edges:
// upper form (the contour moved down by shift, under a course top) or lower
// form; end is the abscissa where the clipped contour closes.
Points clipUpper(const Points& contour, double height, double shift, double end);
Points clipLower(const Points& contour, double height, double shift, double end);

// The end's shape appended to the outline (start: at x = 0, else at x = L).
void appendEndShape(Points& out, const logic_model::BeamEnd* end, bool start, const LogMeasures& m);

// The closed outline (implicitly closed from its last point to its first).
Points buildOutline(const logic_model::Beam& log, const LogMeasures& m);

// The marks of one end: origin x0 and direction +1 at the start, L and -1 at
// the finish.
EndMarks endMarks(const logic_model::BeamEnd* end, double x0, double direction, const LogMeasures& m);

// Contours of the notches of kinds 4 to 7, in the log's notch order, in the
// course frame.
std::vector<NotchContour> notchContours(const logic_model::Beam& log, const LogMeasures& m);

}  // namespace log_outline

}  // namespace View2D
