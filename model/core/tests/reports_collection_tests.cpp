/*
 * Checks how a list of reports and the index of its current report stay in step when reports are
 * added, removed, copied and cleared. Tests fill a collection through a shared helper, choose a
 * current report by pointer or by index, change the list and read back both index and pointer. The
 * index is stored as given, while the pointer is looked up from it, so the two are checked
 * separately.
 */
#include <gtest/gtest.h>

#include "model/core/reports_collection.h"
#include "model_test_support.h"

using logic_model::ReportsCollection;
using model_test::ValueReport;

namespace {

// A collection of reports with the values given; returns the reports in order.
std::vector<ValueReport*> fill(ReportsCollection& c, std::initializer_list<int> values)
{
    std::vector<ValueReport*> added;
    for (int v : values) {
        // The collection hands its reports out through smart pointers, and the tests never delete
        // these raw ones. After a removal the pointer that was passed in is not dereferenced.
        added.push_back(new ValueReport(v));
        c.addReport(added.back());
    }
    return added;
}

}  // namespace

TEST(ReportsCollection, NewCollectionHasNoCurrentReport)
{
    ReportsCollection c;
    EXPECT_TRUE(c.getReports()->empty());
    EXPECT_EQ(c.getActiveReportIndex(), -1);
    EXPECT_EQ(c.getActiveReport(), nullptr);
}

TEST(ReportsCollection, RemovingReportBeforeTheCurrentKeepsItCurrent)
{
    ReportsCollection c;
    const auto r = fill(c, {1, 2, 3});
    c.setActiveReport(r[2]);
    c.removeReport(r[0]);
    // The current report stood at index 2; with one report gone before it, the same report is now
    // found at 1.
    EXPECT_EQ(c.getActiveReportIndex(), 1);
    EXPECT_EQ(c.getActiveReport(), r[2]);
}

TEST(ReportsCollection, RemovingTheCurrentReportLeavesNone)
{
    ReportsCollection c;
    const auto r = fill(c, {1, 2, 3});
    c.setActiveReport(r[1]);
    c.removeReport(r[1]);
    EXPECT_EQ(c.getActiveReportIndex(), -1);
    EXPECT_EQ(c.getActiveReport(), nullptr);
    EXPECT_EQ(c.getReports()->size(), 2u);
}

TEST(ReportsCollection, RemovingReportAfterTheCurrentOrAbsentChangesNothing)
{
    ReportsCollection c;
    const auto r = fill(c, {1, 2, 3});
    c.setActiveReport(r[1]);
    c.removeReport(r[2]);
    // This report was never added and lives on the stack, so removal has to find no match by
    // address and leave the count at 2.
    ValueReport stranger(9);
    c.removeReport(&stranger);
    EXPECT_EQ(c.getActiveReport(), r[1]);
    EXPECT_EQ(c.getReports()->size(), 2u);
}

TEST(ReportsCollection, ActiveIndexOutsideTheListGivesNoReport)
{
    ReportsCollection c;
    fill(c, {1, 2});
    // Two reports make 0 and 1 the valid indices, so 2 is the first one past the end. The setter
    // neither clamps nor refuses.
    for (int index : {-2, -1, 2, 100}) {
        c.setActiveReportIndex(index);
        EXPECT_EQ(c.getActiveReport(), nullptr) << index;
        EXPECT_EQ(c.getActiveReportIndex(), index);
    }
}

TEST(ReportsCollection, ReportOfAnotherCollectionBecomesNoCurrentReport)
{
    ReportsCollection c;
    ReportsCollection other;
    fill(c, {1, 2});
    const auto foreign = fill(other, {3});
    c.setActiveReport(foreign[0]);
    // A report that is not found yields the list size, here 2, and not -1. The lookup then gives
    // null, while a null argument sets -1.
    EXPECT_EQ(c.getActiveReportIndex(), 2);
    EXPECT_EQ(c.getActiveReport(), nullptr);
    c.setActiveReport(nullptr);
    EXPECT_EQ(c.getActiveReportIndex(), -1);
}

TEST(ReportsCollection, CopyClonesItsReports)
{
    ReportsCollection c;
    const auto r = fill(c, {1, 2});
    c.setActiveReportIndex(1);
    ReportsCollection copy(c);
    ASSERT_EQ(copy.getReports()->size(), 2u);
    EXPECT_EQ(copy.getActiveReportIndex(), 1);
    auto it = copy.getReports()->begin();
    for (ValueReport* source : r) {
        auto* cloned = dynamic_cast<ValueReport*>(it->get());
        ASSERT_NE(cloned, nullptr);
        EXPECT_NE(cloned, source);
        EXPECT_EQ(cloned->value, source->value);
        ++it;
    }
    r[0]->value = 10;  // later edits of the source leave the copy alone
    EXPECT_EQ(dynamic_cast<ValueReport*>(copy.getReports()->front().get())->value, 1);
}

TEST(ReportsCollection, ClearEmptiesAndForgetsTheCurrent)
{
    ReportsCollection c;
    fill(c, {1});
    c.setActiveReportIndex(0);
    c.clear();
    EXPECT_TRUE(c.getReports()->empty());
    EXPECT_EQ(c.getActiveReportIndex(), -1);
}
