#pragma once
// The shapes an opening's outline can take: six parametric shapes built from a
// few named sizes and the free outline the user draws. Each shape checks its
// sizes and builds its outline; the opening dialog lists the shapes with their
// names, icons and pictures. Outline points are (0, y, z): y up from the
// opening's bottom, z along the wall from its near edge.
#include <string>
#include <vector>

#include "geometry/values/point3d.h"
#include "model/walls/contour_param.h"

namespace logic_model {

using ContourPoints = std::vector<math::geometry3D::Point>;

class EmbrasureContourType {
public:
    virtual ~EmbrasureContourType();
    EmbrasureContourType(const EmbrasureContourType&) = delete;
    EmbrasureContourType& operator=(const EmbrasureContourType&) = delete;

    // When validate passes: generate and true. Otherwise false and points stay
    // as they are, so a refused edit keeps the previous outline.
    virtual bool build(ContourPoints& points, const std::vector<contur_param>& params, double scale) const;
    // Checks the stored values (not multiplied by the course scale).
    virtual bool validate(const std::vector<contur_param>& params) const = 0;
    // Replaces points by the shape's outline built from the scaled values; the
    // base builds nothing.
    virtual void generate(ContourPoints& points, const std::vector<contur_param>& params, double scale) const;

    int getParamCount() const { return paramCount; }
    const std::string& getName() const { return name; }
    // Id of the shape's icon among the program's icons.
    int getIconId() const { return iconId; }
    // The picture of the shape with its size symbols: the program folder's
    // images/ file of this shape.
    std::string getPicture() const;
    // The picture's file name inside images/.
    const std::string& getPictureName() const { return pictureName; }
    const std::vector<ConturParamText>& getTemplates() const { return templates; }
    // Template i; an empty head for an index outside the list.
    const ConturParamText& getTemplate(int i) const;
    // One parameter per template, value 0, not in courses.
    std::vector<contur_param> makeParams() const;

protected:
    EmbrasureContourType(int paramCount, std::string name, int iconId, std::string pictureName,
                         std::vector<ConturParamText> templates);

    // Whether params has exactly this shape's number of parameters.
    bool hasParamCount(const std::vector<contur_param>& params) const;

private:
    int iconId;
    int paramCount;
    std::string name;
    std::string pictureName;
    std::vector<ConturParamText> templates;
};

// Kind 0: h, w.
class RectContourType : public EmbrasureContourType {
public:
    RectContourType();
    bool validate(const std::vector<contur_param>& params) const override;
    void generate(ContourPoints& points, const std::vector<contur_param>& params, double scale) const override;
};

// Kind 1, a gable top: h, w, h1.
class UpTriangleContourType : public EmbrasureContourType {
public:
    UpTriangleContourType();
    bool validate(const std::vector<contur_param>& params) const override;
    void generate(ContourPoints& points, const std::vector<contur_param>& params, double scale) const override;
};

// Kind 2, both top corners cut: h, w, h1, w1.
class UpTrapecieContourType : public EmbrasureContourType {
public:
    UpTrapecieContourType();
    bool validate(const std::vector<contur_param>& params) const override;
    void generate(ContourPoints& points, const std::vector<contur_param>& params, double scale) const override;
};

// Kind 3, all four corners cut: h, w, h1, w1.
class UpDownTrapecieContourType : public EmbrasureContourType {
public:
    UpDownTrapecieContourType();
    bool validate(const std::vector<contur_param>& params) const override;
    void generate(ContourPoints& points, const std::vector<contur_param>& params, double scale) const override;
};

// Kind 4, the top rising towards the far edge: h, w, h1.
class UpLeftTriangleContourType : public EmbrasureContourType {
public:
    UpLeftTriangleContourType();
    bool validate(const std::vector<contur_param>& params) const override;
    void generate(ContourPoints& points, const std::vector<contur_param>& params, double scale) const override;
};

// Kind 5, the top falling towards the far edge: h, w, h1.
class UpRihtTriangleContourType : public EmbrasureContourType {
public:
    UpRihtTriangleContourType();
    bool validate(const std::vector<contur_param>& params) const override;
    void generate(ContourPoints& points, const std::vector<contur_param>& params, double scale) const override;
};

// Kind 6, the outline drawn by the user: no parameters, nothing to build.
class FreeContourType : public EmbrasureContourType {
public:
    FreeContourType();
    // Passes only for a parameter count other than 0; a free contour holds
    // none, so it is never rebuilt.
    bool validate(const std::vector<contur_param>& params) const override;
};

}  // namespace logic_model
