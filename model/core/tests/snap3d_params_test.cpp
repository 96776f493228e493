/*
 * Checks the defaults and the equality of saved 3D view parameters, and index access to the
 * visibility flags they contain. Equality depends on the projection type, so the table changes one
 * object and compares it with an unchanged one of the same type. The flag tests cover access by
 * position, including positions that do not exist.
 */
#include "model/core/snap3d_params.h"

#include <gtest/gtest.h>

namespace {

using View3D::KindVisibility;
using View3D::Snap3DParams;

Snap3DParams ofType(int type) {
    Snap3DParams p;
    p.projectionType = type;
    return p;
}

TEST(Snap3DParams, Defaults) {
    const Snap3DParams p;
    EXPECT_EQ(p.eye, math::geometry3D::Point(0, 0, 0));
    EXPECT_EQ(p.fovy, 55.0);
    EXPECT_EQ(p.aspect, 0.75);
    EXPECT_EQ(p.nearPlane, 100.0);
    EXPECT_EQ(p.farPlane, 100000.0);
    EXPECT_EQ(p.code, 4);
    for (int i = 0; i < KindVisibility::count; ++i) {
        EXPECT_TRUE(p.visibility.get(i));
    }
}

TEST(Snap3DParams, EqualityComparesOnlyTheValuesOfItsProjection) {
    // The view angle counts for type 0 and the orthographic sizes for type 1, while type 2
    // disregards both. Numbers match within a small tolerance: a far plane off by 0.000009 is
    // equal, one off by 0.00001 is not.
    const struct {
        int type;
        void (*change)(Snap3DParams&);
        bool equal;
    } cases[] = {
        {0, [](Snap3DParams& p) { p.orthoWidth = 5; }, true},
        {0, [](Snap3DParams& p) { p.fovy = 40; }, false},
        {0, [](Snap3DParams& p) { p.farPlane += 0.000009; }, true},
        {0, [](Snap3DParams& p) { p.farPlane += 0.00001; }, false},
        {1, [](Snap3DParams& p) { p.fovy = 40; }, true},
        {1, [](Snap3DParams& p) { p.orthoHeight = 3; }, false},
        {2, [](Snap3DParams& p) { p.orthoHeight = 3; p.fovy = 1; }, true},
        {2, [](Snap3DParams& p) { p.name = "x"; }, false},
        {0, [](Snap3DParams& p) { p.code = 5; }, false},
        {0, [](Snap3DParams& p) { p.eye.setX(0.000009); }, true},
        {0, [](Snap3DParams& p) { p.up.y = 0.0000002; }, false},
        {1, [](Snap3DParams& p) { p.visibility.set(9, false); }, false},
    };
    for (const auto& c : cases) {
        Snap3DParams changed = ofType(c.type);
        c.change(changed);
        EXPECT_EQ(changed == ofType(c.type), c.equal) << "type " << c.type;
    }
}

// Position 3 is the column flag. Writes to -1 and 10 are dropped, and reading there gives false,
// the same answer as for a hidden kind.
TEST(KindVisibility, IndexedAccessIgnoresPositionsOutsideTheTen) {
    KindVisibility v;
    v.set(3, false);
    EXPECT_FALSE(v.column);
    EXPECT_FALSE(v.get(3));
    v.set(-1, false);
    v.set(10, false);
    EXPECT_FALSE(v.get(10));
    EXPECT_FALSE(v.get(-1));
    v.setAll(true);
    EXPECT_EQ(v, KindVisibility());
    v.setAll(false);
    EXPECT_FALSE(v.environment);
    EXPECT_NE(v, KindVisibility());
}

}  // namespace
