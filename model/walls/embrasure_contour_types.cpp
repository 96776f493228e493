/*
 * Checks the sizes of each opening shape and turns them into outline points. A parameter list is
 * read by position into h, w, h1 and w1; validate tests the stored values, and generate uses the
 * scaled ones. The base class's build joins the two, so points are touched only after the check
 * has passed. The parametric outlines run up the near side, across the top, down the far side and
 * back along the bottom.
 */
#include "model/walls/embrasure_contour_types.h"

#include <filesystem>
#include <utility>

#include "model/core/mediator_services.h"

namespace logic_model {

namespace {

using math::geometry3D::Point;

// Shared heads; each shape must list them in the order h, w, h1, w1, since the sizes are later
// read by position and not by symbol.
const ConturParamText kHeight{"Высота", "h", ""};
const ConturParamText kWidth{"Ширина", "w", ""};
const ConturParamText kBevelHeight{"Высота скоса", "h1", ""};
const ConturParamText kBevelWidth{"Ширина скоса", "w1", ""};

// An outline point at height y and distance z along the wall.
Point at(double y, double z) { return Point(0.0, y, z); }

// The sizes in template order as the outline uses them.
struct Sizes {
    double h = 0.0;
    double w = 0.0;
    double h1 = 0.0;
    double w1 = 0.0;
};

Sizes scaledSizes(const std::vector<contur_param>& params, double scale)
{
    // Sizes without a parameter stay 0, so a rectangle's two values leave h1 and w1 at 0;
    // parameters after the fourth are ignored.
    Sizes s;
    double* slots[] = {&s.h, &s.w, &s.h1, &s.w1};
    for (std::size_t i = 0; i < params.size() && i < 4; ++i)
        *slots[i] = params[i].scaledValue(scale);
    return s;
}

// A scale of 1 leaves a value counted in courses as the bare count, so the checks need no row
// height.
Sizes storedSizes(const std::vector<contur_param>& params) { return scaledSizes(params, 1.0); }

// The check the three shapes with one sloping top share.
bool slopedTopFits(const Sizes& s) { return s.h > 0 && s.w > 0 && s.h1 > 0 && s.h >= s.h1; }

}  // namespace

// The count must equal the number of heads for a parametric shape: makeParams creates one
// parameter per head, while hasParamCount compares with the count, and a mismatch would make the
// shape refuse its own parameters.
EmbrasureContourType::EmbrasureContourType(int count, std::string typeName, int icon, std::string picture,
                                           std::vector<ConturParamText> heads)
    : iconId(icon),
      paramCount(count),
      name(std::move(typeName)),
      pictureName(std::move(picture)),
      templates(std::move(heads))
{
}

EmbrasureContourType::~EmbrasureContourType() = default;

bool EmbrasureContourType::build(ContourPoints& points, const std::vector<contur_param>& params,
                                 double scale) const
{
    if (!validate(params))
        return false;
    generate(points, params, scale);
    return true;
}

void EmbrasureContourType::generate(ContourPoints&, const std::vector<contur_param>&, double) const {}

std::string EmbrasureContourType::getPicture() const
{
    const MediatorServices* services = mediatorServices();
    // Without services the folder is empty and the result is the relative path images/ plus the
    // file name.
    const std::filesystem::path folder = services ? services->exeFolder() : std::string();
    return (folder / "images" / pictureName).string();
}

const ConturParamText& EmbrasureContourType::getTemplate(int i) const
{
    // Static, because the function returns a reference that has to outlive the call.
    static const ConturParamText none;
    if (i < 0 || i >= static_cast<int>(templates.size()))
        return none;
    return templates[static_cast<std::size_t>(i)];
}

std::vector<contur_param> EmbrasureContourType::makeParams() const
{
    std::vector<contur_param> params;
    params.reserve(templates.size());
    for (const ConturParamText& head : templates)
        params.emplace_back(head);
    return params;
}

bool EmbrasureContourType::hasParamCount(const std::vector<contur_param>& params) const
{
    return static_cast<int>(params.size()) == paramCount;
}

RectContourType::RectContourType()
    : EmbrasureContourType(2, "Форма №1", 212, "embrasureForm1.png", {kHeight, kWidth})
{
}

bool RectContourType::validate(const std::vector<contur_param>& params) const
{
    // Reading the sizes before the count is tested is harmless, as missing ones are simply 0.
    const Sizes s = storedSizes(params);
    return hasParamCount(params) && s.h > 0 && s.w > 0;
}

void RectContourType::generate(ContourPoints& points, const std::vector<contur_param>& params, double scale) const
{
    const Sizes s = scaledSizes(params, scale);
    // As (y, z), h 2100 and w 900 give (0, 0), (2100, 0), (2100, 900), (0, 900).
    points = {at(0, 0), at(s.h, 0), at(s.h, s.w), at(0, s.w)};
}

UpTriangleContourType::UpTriangleContourType()
    : EmbrasureContourType(3, "Форма №2", 213, "embrasureForm2.png", {kHeight, kWidth, kBevelHeight})
{
}

bool UpTriangleContourType::validate(const std::vector<contur_param>& params) const
{
    return hasParamCount(params) && slopedTopFits(storedSizes(params));
}

void UpTriangleContourType::generate(ContourPoints& points, const std::vector<contur_param>& params,
                                     double scale) const
{
    const Sizes s = scaledSizes(params, scale);
    // The peak stands over the middle of the width, and h1 is taken out of the full height, not
    // added to it: h 2100, w 900, h1 300 put the shoulders at 1800 and the peak at (2100, 450).
    points = {at(0, 0), at(s.h - s.h1, 0), at(s.h, s.w / 2), at(s.h - s.h1, s.w), at(0, s.w)};
}

UpTrapecieContourType::UpTrapecieContourType()
    : EmbrasureContourType(4, "Форма №3", 214, "embrasureForm3.png", {kHeight, kWidth, kBevelHeight, kBevelWidth})
{
}

bool UpTrapecieContourType::validate(const std::vector<contur_param>& params) const
{
    const Sizes s = storedSizes(params);
    // w1 is cut from both top corners, hence the doubling: a width of 900 allows w1 up to 450,
    // where the flat top shrinks to a point.
    return hasParamCount(params) && s.h > 0 && s.w > 0 && s.h1 > 0 && s.h >= s.h1 && s.w >= 2 * s.w1;
}

void UpTrapecieContourType::generate(ContourPoints& points, const std::vector<contur_param>& params,
                                     double scale) const
{
    const Sizes s = scaledSizes(params, scale);
    // With h 2100, w 900, h1 300 and w1 200 the sides end at 1800 and the flat top runs from z 200
    // to z 700.
    points = {at(0, 0),      at(s.h - s.h1, 0),   at(s.h, s.w1),
              at(s.h, s.w - s.w1), at(s.h - s.h1, s.w), at(0, s.w)};
}

UpDownTrapecieContourType::UpDownTrapecieContourType()
    : EmbrasureContourType(4, "Форма №4", 218, "embrasureForm4.png", {kHeight, kWidth, kBevelHeight, kBevelWidth})
{
}

bool UpDownTrapecieContourType::validate(const std::vector<contur_param>& params) const
{
    const Sizes s = storedSizes(params);
    // Here h1 is used at the top and at the bottom, so the height must hold it twice as well.
    return hasParamCount(params) && s.h > 0 && s.w > 0 && s.h1 > 0 && s.h >= 2 * s.h1 && s.w >= 2 * s.w1;
}

void UpDownTrapecieContourType::generate(ContourPoints& points, const std::vector<contur_param>& params,
                                         double scale) const
{
    const Sizes s = scaledSizes(params, scale);
    // No point lies in a corner of the bounding rectangle while h1 and w1 are positive, so the
    // outline starts on the near side above the lower cut. For h 2100, w 900, h1 300, w1 200 that
    // side runs from 300 to 1800, and the bottom edge comes last, from z 700 back to z 200.
    points = {at(s.h1, 0),     at(s.h - s.h1, 0),   at(s.h, s.w1), at(s.h, s.w - s.w1),
              at(s.h - s.h1, s.w), at(s.h1, s.w), at(0, s.w - s.w1), at(0, s.w1)};
}

UpLeftTriangleContourType::UpLeftTriangleContourType()
    : EmbrasureContourType(3, "Форма №5", 219, "embrasureForm5.png", {kHeight, kWidth, kBevelHeight})
{
}

bool UpLeftTriangleContourType::validate(const std::vector<contur_param>& params) const
{
    return hasParamCount(params) && slopedTopFits(storedSizes(params));
}

void UpLeftTriangleContourType::generate(ContourPoints& points, const std::vector<contur_param>& params,
                                         double scale) const
{
    const Sizes s = scaledSizes(params, scale);
    // Only the near side is shortened: h 2100 and h1 300 make it 1800 high, while the far side
    // keeps 2100.
    points = {at(0, 0), at(s.h - s.h1, 0), at(s.h, s.w), at(0, s.w)};
}

UpRihtTriangleContourType::UpRihtTriangleContourType()
    : EmbrasureContourType(3, "Форма №6", 220, "embrasureForm6.png", {kHeight, kWidth, kBevelHeight})
{
}

bool UpRihtTriangleContourType::validate(const std::vector<contur_param>& params) const
{
    return hasParamCount(params) && slopedTopFits(storedSizes(params));
}

void UpRihtTriangleContourType::generate(ContourPoints& points, const std::vector<contur_param>& params,
                                         double scale) const
{
    const Sizes s = scaledSizes(params, scale);
    // The mirror image of the previous shape: the near side keeps the full h and the far side ends
    // at h - h1.
    points = {at(0, 0), at(s.h, 0), at(s.h - s.h1, s.w), at(0, s.w)};
}

FreeContourType::FreeContourType() : EmbrasureContourType(0, "Не определена", 221, "embrasureForm0.png", {}) {}

// An empty list matches the count of 0, so the check fails and build leaves the drawn points
// alone.
bool FreeContourType::validate(const std::vector<contur_param>& params) const { return !hasParamCount(params); }

}  // namespace logic_model
