/*
 * Keeps an opening's outline in step with its kind, parameters and scale. A change of scale or
 * parameters goes through rebuild, which lets the kind's shape object check and generate the
 * points and then measures them. Drawn points bypass the shapes and are only measured.
 */
#include "model/walls/embrasure_contour.h"

#include <algorithm>

namespace logic_model {

namespace {

EmbrasureContour::TypeList makeContourTypes()
{
    // The position here is the kind number saved with a contour, so reordering changes the shape
    // of stored openings. The free outline must stay last because setPoints takes the last index
    // for it.
    EmbrasureContour::TypeList types;
    types.push_back(std::make_unique<RectContourType>());
    types.push_back(std::make_unique<UpTriangleContourType>());
    types.push_back(std::make_unique<UpTrapecieContourType>());
    types.push_back(std::make_unique<UpDownTrapecieContourType>());
    types.push_back(std::make_unique<UpLeftTriangleContourType>());
    types.push_back(std::make_unique<UpRihtTriangleContourType>());
    types.push_back(std::make_unique<FreeContourType>());
    return types;
}

}  // namespace

const EmbrasureContour::TypeList& EmbrasureContour::contourTypes()
{
    static const TypeList types = makeContourTypes();
    return types;
}

const EmbrasureContourType* EmbrasureContour::contourType(int k)
{
    const TypeList& types = contourTypes();
    if (k < 0 || k >= static_cast<int>(types.size()))
        return nullptr;
    return types[static_cast<std::size_t>(k)].get();
}

// No rebuild here: the sizes start at 0 and the rectangle demands positive ones.
EmbrasureContour::EmbrasureContour() : params(contourType(0)->makeParams()) {}

void EmbrasureContour::measure()
{
    width = 0.0;
    height = 0.0;
    if (points.empty())
        return;
    const auto [zLow, zHigh] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.z() < b.z(); });
    const auto [yLow, yHigh] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y() < b.y(); });
    // Extents, not largest coordinates: points with z from 50 to 950 give width 900.
    width = zHigh->z() - zLow->z();
    height = yHigh->y() - yLow->y();
}

bool EmbrasureContour::rebuild()
{
    const EmbrasureContourType* type = contourType(kind);
    if (!type || !type->build(points, params, scale))
        return false;
    measure();
    return true;
}

bool EmbrasureContour::setScale(double s)
{
    // The new scale stays even when the rebuild is refused, so a later setParams builds with it.
    scale = s;
    return rebuild();
}

bool EmbrasureContour::setParams(const std::vector<contur_param>& p)
{
    std::vector<contur_param> kept = std::move(params);
    params = p;
    if (rebuild())
        return true;
    params = std::move(kept);
    return false;
}

void EmbrasureContour::setPoints(const ContourPoints& q)
{
    points = q;
    kind = static_cast<int>(contourTypes().size()) - 1;
    // With no parameters the free shape refuses every rebuild, which protects the drawn points
    // from a later setScale.
    params.clear();
    measure();
}

}  // namespace logic_model
