/*
 * Checks how model elements pass changes up the tree, using probes that record what they receive
 * and count the hooks run on the root. A change goes to the container at once, or waits in the
 * container's queue with the bracket depth at which it was reported and is delivered when the
 * count falls below that depth. Closing an element's outermost bracket then reports that element
 * to its own container in the same way. Several tests read the queue while a bracket is open and
 * the received lists after it closes.
 */
#include <gtest/gtest.h>

#include "model/core/update_guard.h"
#include "model_test_support.h"

using logic_model::ModelElement;
using logic_model::UpdateGuard;
using model_test::ProbeElement;

namespace {

// root <- container <- children a, b, and a second container beside the first;
// every test starts with nothing reported.
struct Tree {
    // Parents are declared before their children, so they are built first and outlive them on
    // destruction.
    ProbeElement root;
    ProbeElement container{&root};
    ProbeElement other{&root};
    ProbeElement a{&container};
    ProbeElement b{&container};
};

}  // namespace

TEST(UpdateProtocol, ChangeOutsideBracketIsDeliveredAtOnce)
{
    Tree t;
    t.a.notifyParent();
    EXPECT_EQ(t.container.received, std::vector<ModelElement*>{&t.a});
    EXPECT_FALSE(t.a.isChangePending());
}

TEST(UpdateProtocol, TwoSourcesAtOneDepthAreDeliveredNewestFirst)
{
    Tree t;
    {
        UpdateGuard g(&t.container);
        t.a.notifyParent();
        t.b.notifyParent();
        EXPECT_TRUE(t.container.received.empty());
        EXPECT_TRUE(t.a.isChangePending());
        EXPECT_TRUE(t.b.isChangePending());
    }
    EXPECT_EQ(t.container.received, (std::vector<ModelElement*>{&t.b, &t.a}));
    EXPECT_FALSE(t.a.isChangePending());
    EXPECT_FALSE(t.b.isChangePending());
}

TEST(UpdateProtocol, SourceReportedTwiceIsDeliveredOnceAtItsFirstDepth)
{
    Tree t;
    UpdateGuard outer(&t.container);
    t.a.notifyParent();
    {
        UpdateGuard inner(&t.container);
        t.a.notifyParent();
        ASSERT_EQ(t.container.getPending().size(), 1u);
        // The repeat at depth 2 keeps the first depth, 1; stored as 2, the change would go out
        // when the inner bracket closes.
        EXPECT_EQ(t.container.getPending()[0].second, 1);
    }
    EXPECT_TRUE(t.container.received.empty());  // waits for the outer bracket
}

TEST(UpdateProtocol, ChangeQueuedAtDepthTwoIsDeliveredWhenDepthFallsToOne)
{
    Tree t;
    UpdateGuard outer(&t.container);
    {
        UpdateGuard inner(&t.container);
        t.a.notifyParent();
    }
    // The count falls from 2 to 1, below the change's depth of 2, so it goes out with the outer
    // bracket still open.
    EXPECT_EQ(t.container.received, std::vector<ModelElement*>{&t.a});
    EXPECT_EQ(t.container.getUpdateCount(), 1);
}

TEST(UpdateProtocol, ReportToNotifyingContainerIsDropped)
{
    Tree t;
    t.container.onChild = [&t](ModelElement* source) {
        if (source == &t.a)
            t.b.notifyParent();  // the container is busy with a's change
    };
    {
        UpdateGuard g(&t.container);
        t.a.notifyParent();
    }
    EXPECT_EQ(t.container.received, std::vector<ModelElement*>{&t.a});
    // b's report, made while the container handles a, is neither delivered nor queued, and b is
    // not left marked as pending.
    EXPECT_TRUE(t.container.getPending().empty());
    EXPECT_FALSE(t.b.isChangePending());
}

TEST(UpdateProtocol, ClosingBracketLetsChildrenActThenHooksRootThenReportsUp)
{
    Tree t;
    {
        UpdateGuard outer(&t.container);
        {
            UpdateGuard inner(&t.a);
        }
        // a's own outermost bracket fired the root hooks and queued a on the container.
        EXPECT_EQ(t.root.beginHooks, 2);
        // Two outermost brackets have opened, the container's and a's, but only a's has closed:
        // two begins, one end.
        EXPECT_EQ(t.root.endHooks, 1);
        EXPECT_TRUE(t.a.isChangePending());
    }
    EXPECT_EQ(t.container.received, std::vector<ModelElement*>{&t.a});
    EXPECT_EQ(t.root.endHooks, 2);
    EXPECT_EQ(t.root.received, std::vector<ModelElement*>{&t.container});
}

TEST(UpdateProtocol, BracketOfNotifyingElementSkipsRootHooksButStillReportsUp)
{
    Tree t;
    t.container.onChild = [&t](ModelElement*) {
        UpdateGuard g(&t.container);
    };
    t.a.notifyParent();
    // The handler's own bracket runs no hooks on the root, yet the root still receives the
    // container once.
    EXPECT_EQ(t.root.beginHooks, 0);
    EXPECT_EQ(t.root.endHooks, 0);
    EXPECT_EQ(t.root.received, std::vector<ModelElement*>{&t.container});
}

TEST(UpdateProtocol, DetachedElementBracketsFireNoHooksAndReportNothing)
{
    ProbeElement lone;
    {
        UpdateGuard g(&lone);
    }
    EXPECT_EQ(lone.beginHooks, 0);
    EXPECT_TRUE(lone.received.empty());
}

TEST(UpdateProtocol, UnbalancedCloseDoesNothing)
{
    Tree t;
    t.container.endUpdate();
    // The count stays at 0 rather than going negative, so the next bracket would still count as
    // the outermost.
    EXPECT_EQ(t.container.getUpdateCount(), 0);
    EXPECT_TRUE(t.root.received.empty());
}

TEST(UpdateProtocol, CopyIsReportedToTheContainerOfItsSourceUnlessSerializing)
{
    struct Case {
        unsigned char serializing;
        std::size_t expectedReports;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        Tree t;
        logic_model::g_serializing = c.serializing;
        ProbeElement copy(t.a);
        // The flag is global, so it is cleared before the checks and before the next case or test.
        logic_model::g_serializing = 0;
        EXPECT_EQ(copy.getParent(), &t.container);
        EXPECT_EQ(t.container.received.size(), c.expectedReports) << int(c.serializing);
    }
}

TEST(UpdateProtocol, ReparentingIdleElementReportsNothing)
{
    Tree t;
    t.a.setParent(&t.other);
    EXPECT_TRUE(t.other.received.empty());
    EXPECT_TRUE(t.container.received.empty());
}

TEST(UpdateProtocol, ReparentingPendingElementMovesItsReport)
{
    Tree t;
    UpdateGuard g(&t.container);
    t.a.notifyParent();
    t.a.setParent(&t.other);
    EXPECT_TRUE(t.container.getPending().empty());
    // No bracket is open on the other container, so the moved report arrives there at once.
    EXPECT_EQ(t.other.received, std::vector<ModelElement*>{&t.a});
}

TEST(UpdateProtocol, DestroyedElementLeavesTheQueue)
{
    Tree t;
    UpdateGuard g(&t.container);
    {
        ProbeElement temporary(&t.container);
        temporary.notifyParent();
        EXPECT_EQ(t.container.getPending().size(), 1u);
    }
    // An entry left behind would be a dangling pointer when the guard closes the bracket.
    EXPECT_TRUE(t.container.getPending().empty());
}

TEST(UpdateProtocol, WithdrawnChangeIsNotDelivered)
{
    Tree t;
    {
        UpdateGuard g(&t.container);
        t.a.notifyParent();
        t.a.withdrawChange();
        EXPECT_FALSE(t.a.isChangePending());
    }
    EXPECT_TRUE(t.container.received.empty());
}

TEST(UpdateProtocol, RootHandlesItsOwnChange)
{
    ProbeElement root;
    root.notifyParent();
    // With no container above it, the root receives its own change.
    EXPECT_EQ(root.received, std::vector<ModelElement*>{&root});
}

TEST(UpdateProtocol, FindRootIsTheTopmostAncestor)
{
    Tree t;
    EXPECT_EQ(t.a.findRoot(), &t.root);
    EXPECT_EQ(t.container.findRoot(), &t.root);
    // The root has no ancestor, so callers must expect null here rather than the element itself.
    EXPECT_EQ(t.root.findRoot(), nullptr);
}

TEST(UpdateProtocol, GlobalTransformAppliesLocalFrameThenParentFrame)
{
    Tree t;
    // The two frames do not commute: turning first would leave the origin in place and give (100,
    // 0, 0).
    t.container.frame = math::geometry3D::Affine::rotationY(90.0);
    t.a.frame = math::geometry3D::translation(100.0, 0.0, 0.0);
    // Translated first to (100, 0, 0), then turned a quarter about y onto -z.
    const math::geometry3D::Point p = math::geometry3D::Point() * t.a.globalTransform();
    EXPECT_EQ(p, math::geometry3D::Point(0.0, 0.0, -100.0));
}
