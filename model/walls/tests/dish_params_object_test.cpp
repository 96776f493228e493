/*
 * Checks a table of shared size records that is searched by width and height, with a small
 * tolerance and null for no match.
 */
#include "model/walls/dish_params_object.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using logic_model::ncm::DishParamsObject;
using logic_model::ncm::NCM_DishParams;

// Returns a shared pointer, so tests can check that find gives back the very same record and not
// an equal one.
std::shared_ptr<NCM_DishParams> record(const char* name, double width, double height)
{
    auto r = std::make_shared<NCM_DishParams>();
    r->name = name;
    r->profileWidth = width;
    r->profileHeight = height;
    return r;
}

TEST(DishParamsObject, NewRecordIsEmptyAndZero)
{
    const NCM_DishParams r;
    EXPECT_TRUE(r.name.empty());
    EXPECT_EQ(r, NCM_DishParams());
    EXPECT_DOUBLE_EQ(r.p6, 0.0);
}

// With duplicate sizes the earlier record wins, so the order given to setParams matters.
TEST(DishParamsObject, FindReturnsTheFirstOfEqualSizes)
{
    DishParamsObject table;
    const auto first = record("first", 200, 220);
    table.setParams({record("other", 150, 220), first, record("second", 200, 220)});
    EXPECT_EQ(table.find(200, 220), first);
    EXPECT_EQ(table.find(200, 221), nullptr);
    EXPECT_EQ(DishParamsObject().find(200, 220), nullptr);
}

// The limit is 0.00001 on either side: 1.000009 matches, 1.00001 does not.
TEST(DishParamsObject, SizesMatchStrictlyWithinTheTolerance)
{
    DishParamsObject table;
    table.setParams({record("r", 1.0, 1.0)});
    EXPECT_NE(table.find(1.000009, 1.0), nullptr);
    EXPECT_NE(table.find(1.0, 0.999991), nullptr);
    EXPECT_EQ(table.find(1.00001, 1.0), nullptr);
    EXPECT_EQ(table.find(1.0, 1.00001), nullptr);
}

TEST(DishParamsObject, RecordsAreSharedWithTheCaller)
{
    DishParamsObject table;
    const auto r = record("r", 1, 1);
    table.setParams({r});
    r->p1 = 7;
    EXPECT_DOUBLE_EQ(table.getParams().front()->p1, 7.0);
}

}  // namespace
