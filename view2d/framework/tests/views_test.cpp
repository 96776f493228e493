// The view base and the composite view: colouring by state, transforms down
// the tree, state forwarding, collection and picking, the editor's memory.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "view2d/framework/composite_view.h"
#include "view2d/framework/primitives.h"
#include "view2d/framework/tests/gl_recorder.h"
#include "view2d/framework/view_state_memory.h"

namespace {

using math::geometry2D::Affine;
using math::geometry2D::Point;
using namespace model_editor;
using View2D::Color;
using view2d_test::GlCall;
using view2d_test::GlRecorder;

// A leaf that draws one line at a point, coloured by its state, picked
// within 1 of it.
class LeafView : public View {
public:
    // The body already runs updateGeometry once, so geometryUpdates is 1 and the extent is valid
    // before the view joins any parent. The key and the kind are fixed here, because the state
    // tests find a record by that pair.
    explicit LeafView(Point at, const void* key = nullptr, int kind = kOtherKind) : at_(at), kind_(kind)
    {
        setKey(key);
        updateGeometry();
    }
    // Start and end are the same point, so a test can read the leaf's place from getStart, and a
    // render gives two equal vertices.
    void getPrimitives(View2D::PrimitiveList& out) const override
    {
        auto line = boost::make_shared<View2D::Line2D>();
        line->setColor(colorByState(Color(0, 0, 0, 1)));
        line->setPoints(at_, at_);
        out.push_back(line);
    }
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override
    {
        // A box of no size at the point, so a union of several leaves has exactly the outermost
        // points as its sides.
        extent_ = math::Extent(at_.x, at_.y, at_.x, at_.y, 0, 0);
        ++geometryUpdates;
    }
    const void* getModelElement() const override { return this; }
    // The limit is inclusive and the state plays no part: a hidden or disabled leaf still answers
    // true.
    bool hitTest(const Point& p) const override { return (p - at_).length() <= 1.0; }
    bool hitTestRect(const math::Extent& e) const override { return e.contains(math::geometry3D::Point(at_.x, at_.y, 0)); }
    int getKind() const override { return kind_; }
    // The segment runs one unit to the right in the leaf's own coordinates: a leaf at (1, 1) adds
    // (1, 1) to (2, 1).
    void addTestSegment() { addSegment(Segment{at_, Point(at_.x + 1, at_.y)}); }

    int geometryUpdates = 0;

private:
    Point at_;
    int kind_;
};

// A composite placed by a translation, drawing one own line at (0, 0).
class GroupView : public CompositeView {
public:
    // The answer to both hit tests is fixed by `hits`, whatever the point or rectangle. A test can
    // thus tell what the group answers from what its children answer.
    explicit GroupView(Point offset = Point(), bool hits = false) : offset_(offset), hits_(hits) {}
    void getPrimitives(View2D::PrimitiveList& out) const override
    {
        // No points are set, so the line stays at its default place, which the transform tests
        // expect to be (0, 0).
        auto line = boost::make_shared<View2D::Line2D>();
        out.push_back(line);
    }
    const void* getModelElement() const override { return this; }
    void refreshTree() override { updateGeometry(); }
    Affine getLocalTransform() const override { return Affine::translation(offset_.x, offset_.y); }
    bool hitTest(const Point&) const override { return hits_; }
    bool hitTestRect(const math::Extent&) const override { return hits_; }

private:
    Point offset_;
    bool hits_;
};

// An editor that keeps states as the editors do.
class FakeHost : public ViewHost {
public:
    void recordViewState(View& v) override { memory.record(v); }
    void restoreViewState(View& v) override { memory.restore(v); }
    // Public, so that a test can count the records. It outlives the views of a test's inner block,
    // which is what lets a rebuilt view find its state.
    ViewStateMemory memory;
};

// Renders the view against a recorder in place of the real GL and returns the four components of
// the first colour set. When no colour was set, the result is -1 in each component, which equals
// none of the expected colours, so the comparison fails instead of passing by chance.
Color drawnColour(View& view)
{
    GlRecorder gl;
    View2D::ScopedGlApi scoped(gl);
    view.render();
    const std::vector<GlCall> colours = gl.named("glColor4dv");
    return colours.empty() ? Color(-1, -1, -1, -1)
                           : Color(colours[0].args[0], colours[0].args[1], colours[0].args[2], colours[0].args[3]);
}

TEST(ViewColour, StateColoursInTheirOrder)
{
    // The float nearest to 0.8, written out as a double. The comparisons are exact, so a plain 0.8
    // here would not match.
    const double grey = 0.800000011920929;
    struct Case {
        bool disabled, highlighted, selected;
        Color expected;
    };
    // Disabled wins over both other states, as the second and third rows show. Without it,
    // highlighted or selected alone is enough for red, and only a view with none of the three
    // keeps the black that LeafView passes in.
    const Case cases[] = {
        {false, false, false, Color(0, 0, 0, 1)},
        {true, false, true, Color(grey, grey, grey, 1)},
        {true, true, true, Color(grey, grey, grey, 1)},
        {false, true, true, Color(1, 0, 0, 1)},
        {false, false, true, Color(1, 0, 0, 1)},
        {false, true, false, Color(1, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        // A new view for each row, so that no state carries over from the row before.
        LeafView view(Point(1, 1));
        if (c.disabled)
            view.disable();
        if (c.highlighted)
            view.setHighlighted();
        if (c.selected)
            view.select();
        const Color drawn = drawnColour(view);
        EXPECT_EQ(drawn, c.expected) << c.disabled << c.highlighted << c.selected;
    }
    EXPECT_EQ(View::getDisabledColor().red, grey);
}

TEST(ViewBase, PlainViewAnswersTheBaseDefaults)
{
    // Bare leaves the hit tests, kind, segment and composite queries alone, so the answers below
    // come from View itself.
    class Bare : public View {
    public:
        void getPrimitives(View2D::PrimitiveList&) const override {}
        math::Extent getExtent() const override { return extent_; }
        void updateGeometry() override {}
        const void* getModelElement() const override { return nullptr; }
    } view;
    EXPECT_FALSE(view.hitTest(Point()));
    EXPECT_FALSE(view.hitTestRect(math::Extent(-1, -1, 1, 1, 0, 0)));
    EXPECT_FALSE(view.isComposite());
    EXPECT_FALSE(view.containsView(&view));
    EXPECT_FALSE(view.hasAxisSegment());
    EXPECT_EQ(view.getKind(), 30);
    EXPECT_EQ(view.getAxisSegment().start, Point(0, 0));
    EXPECT_EQ(view.getAxisSegment().end, Point(0, 0));
    EXPECT_TRUE(view.isEnabled());
    EXPECT_FALSE(view.isHidden() || view.isHighlighted() || view.isSelected());
}

// Traced for C at (1, 1): B moves it by (0, 50) to (1, 51), then A by (100, 0) to (101, 51). A
// transform applied twice or left out at any level would change one of these sums. A's own line is
// not in the collected list, which is why there are two primitives and not three.
TEST(CompositeTransforms, EachLevelAppliesItsTransformOnce)
{
    auto a = boost::make_shared<GroupView>(Point(100, 0));
    auto b = boost::make_shared<GroupView>(Point(0, 50));
    auto c = boost::make_shared<LeafView>(Point(1, 1));
    b->addChild(c);
    a->addChild(b);

    View2D::PrimitiveList primitives;
    a->collectPrimitives(primitives);
    // B's own line at (0, 0), then C's.
    ASSERT_EQ(primitives.size(), 2u);
    // The cast holds because the views of this tree put only Line2D objects in the list. Front and
    // back rely on a composite's own line coming before those of its children.
    const auto& own = static_cast<const View2D::Line2D&>(*primitives.front());
    const auto& leaf = static_cast<const View2D::Line2D&>(*primitives.back());
    EXPECT_EQ(own.getStart(), Point(100, 0));
    EXPECT_EQ(leaf.getStart(), Point(101, 51));

    // The world transform of C: its own (identity), then B's, then A's.
    EXPECT_EQ(c->getWorldTransform().apply(Point(1, 1)), Point(101, 51));
    EXPECT_EQ(b->getWorldTransform().apply(Point(0, 0)), Point(100, 50));
}

TEST(CompositeTransforms, RenderDrawsTheOwnPictureUnderTheSubtree)
{
    GroupView group(Point(10, 0));
    group.addChild(boost::make_shared<LeafView>(Point(1, 1)));
    GlRecorder gl;
    View2D::ScopedGlApi scoped(gl);
    group.render();
    // Two vertices for each line: 0 and 1 are the group's own, 2 and 3 the leaf's, whose x is 1 +
    // 10 = 11.
    const std::vector<GlCall> vertices = gl.named("glVertex3f");
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].args[0], 0.0);  // own line, not moved by its own transform
    EXPECT_EQ(vertices[2].args[0], 11.0);
}

TEST(CompositeViews, CollectViewsListsEachLevelBeforeTheDeeperOnes)
{
    auto a = boost::make_shared<GroupView>();
    auto b = boost::make_shared<GroupView>();
    auto c = boost::make_shared<LeafView>(Point());
    auto d = boost::make_shared<LeafView>(Point());
    b->addChild(c);
    a->addChild(b);
    a->addChild(d);
    ViewList all;
    a->collectViews(all);
    // Both children of A come first, then C from the level below. A depth-first walk would give B,
    // C, D instead.
    const std::vector<View*> expected = {b.get(), d.get(), c.get()};
    std::vector<View*> got;
    for (const auto& v : all)
        got.push_back(v.get());
    EXPECT_EQ(got, expected);
    // The search goes down through all levels, here two, but a view does not count as containing
    // itself.
    EXPECT_TRUE(a->containsView(c.get()));
    EXPECT_FALSE(a->containsView(a.get()));
    EXPECT_FALSE(b->containsView(d.get()));
}

// Being composite depends on having children and not on the class. The one glBegin is the group's
// own line, which is drawn even with no children.
TEST(CompositeViews, EmptyCompositeIsAPlainViewWithTheZeroExtent)
{
    GroupView empty;
    EXPECT_FALSE(empty.isComposite());
    EXPECT_EQ(empty.getExtent(), math::Extent());
    GlRecorder gl;
    View2D::ScopedGlApi scoped(gl);
    empty.render();
    EXPECT_EQ(gl.count("glBegin"), 1u);
}

TEST(CompositeViews, ExtentUnitesTheDescendants)
{
    GroupView a;
    auto b = boost::make_shared<GroupView>();
    b->addChild(boost::make_shared<LeafView>(Point(5, 7)));
    a.addChild(b);
    a.addChild(boost::make_shared<LeafView>(Point(-3, 2)));
    // The left and bottom come from (-3, 2), the right and top from (5, 7). The groups' own lines
    // at (0, 0) do not count: with them the bottom would be 0.
    EXPECT_EQ(a.getExtent(), math::Extent(-3, 2, 5, 7, 0, 0));
}

TEST(CompositeState, DisablingReachesEveryLevelAndNewChildrenStartDisabled)
{
    GroupView a;
    auto b = boost::make_shared<GroupView>();
    auto c = boost::make_shared<LeafView>(Point());
    b->addChild(c);
    a.addChild(b);
    a.disable();
    EXPECT_FALSE(a.isEnabled() || b->isEnabled() || c->isEnabled());
    // Added after the disable call, so its state can only come from the parent at the moment it is
    // added.
    auto late = boost::make_shared<LeafView>(Point());
    a.addChild(late);
    EXPECT_FALSE(late->isEnabled());
    EXPECT_GE(late->geometryUpdates, 2);  // setParent ran updateGeometry

    // Hiding is a state apart from disabling. Each is passed to a new child, and show and enable
    // must both reach C, two levels down.
    a.hide();
    auto hiddenChild = boost::make_shared<LeafView>(Point());
    a.addChild(hiddenChild);
    EXPECT_TRUE(hiddenChild->isHidden());
    a.show();
    a.enable();
    EXPECT_FALSE(c->isHidden());
    EXPECT_TRUE(c->isEnabled());
}

// The point (0.5, 0) is 0.5 from inHit and inMiss, so both are hit. hitGroup follows its child,
// while missGroup answers false and is left out without hiding inMiss. The root also answers false
// and is not listed.
TEST(CompositePicking, HitViewsComeAfterTheirHitDescendantsAndOnlyWhenHitThemselves)
{
    GroupView root;
    auto hitGroup = boost::make_shared<GroupView>(Point(), true);
    auto missGroup = boost::make_shared<GroupView>(Point(), false);
    auto inHit = boost::make_shared<LeafView>(Point(0, 0));
    auto inMiss = boost::make_shared<LeafView>(Point(0, 0));
    auto far = boost::make_shared<LeafView>(Point(50, 50));
    hitGroup->addChild(inHit);
    missGroup->addChild(inMiss);
    root.addChild(hitGroup);
    root.addChild(missGroup);
    root.addChild(far);

    ViewList hits;
    root.collectHitViews(Point(0.5, 0), hits);
    const std::vector<View*> expected = {inHit.get(), hitGroup.get(), inMiss.get()};
    std::vector<View*> got;
    for (const auto& v : hits)
        got.push_back(v.get());
    EXPECT_EQ(got, expected);

    ViewList caught;
    root.collectViewsInRect(math::Extent(40, 40, 60, 60, 0, 0), caught);
    ASSERT_EQ(caught.size(), 2u);  // the leaf and the group that answers true to every rectangle
    EXPECT_EQ(caught.front().get(), hitGroup.get());
    EXPECT_EQ(caught.back().get(), far.get());

    EXPECT_TRUE(root.hitTestChildren(Point(50, 50)));
    EXPECT_TRUE(root.hitTestChildren(Point(-200, 0)));  // the hit group answers any point
    // A group that answers false, with one leaf: (9, 9) is far more than 1 from (0, 0), and the
    // rectangle starts at 5, so neither query finds a child.
    GroupView quiet;
    quiet.addChild(boost::make_shared<LeafView>(Point(0, 0)));
    EXPECT_FALSE(quiet.hitTestChildren(Point(9, 9)));
    EXPECT_FALSE(quiet.hitTestChildrenRect(math::Extent(5, 5, 9, 9, 0, 0)));
}

// The group's own segment comes first and stays at (0, 0), unmoved by the group's transform. The
// leaf's segment, (1, 1) to (2, 1), is moved by (10, 20) to (11, 21) and (12, 21).
TEST(CompositeSegments, ChildSegmentsArePlacedByTheLocalTransform)
{
    GroupView group(Point(10, 20));
    group.addSegment(Segment{Point(0, 0), Point(1, 0)});
    auto leaf = boost::make_shared<LeafView>(Point(1, 1));
    leaf->addTestSegment();
    group.addChild(leaf);
    std::vector<Segment> segments;
    group.getSegments(segments);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].start, Point(0, 0));
    EXPECT_EQ(segments[1].start, Point(11, 21));
    EXPECT_EQ(segments[1].end, Point(12, 21));
}

TEST(ViewStateKeeping, StateSurvivesARebuildUnderKeyAndKind)
{
    FakeHost editor;
    // Only the address matters: it serves as the key that both the old and the rebuilt view share.
    int column = 0;
    {
        LeafView plan(Point(), &column, kColumnKind);
        // The editor must be attached before notifyEditor, since a view without one records
        // nothing.
        plan.attachEditor(&editor);
        plan.select();
        plan.setHighlighted();
        plan.notifyEditor();
        LeafView untouched(Point(), &editor, kOtherKind);
        untouched.attachEditor(&editor);
        untouched.notifyEditor();  // nothing set: nothing recorded
    }
    EXPECT_EQ(editor.memory.size(), 1u);

    // A new object with the same key and kind. Attaching it is what brings the state back, with no
    // further call.
    LeafView rebuilt(Point(), &column, kColumnKind);
    rebuilt.attachEditor(&editor);
    EXPECT_TRUE(rebuilt.isSelected());
    EXPECT_TRUE(rebuilt.isHighlighted());
    EXPECT_FALSE(rebuilt.isHidden());

    // The mark of the same column is another view of it: a state of its own.
    LeafView mark(Point(), &column, kColumnMarkKind);
    mark.attachEditor(&editor);
    EXPECT_FALSE(mark.isSelected());
}

TEST(ViewStateKeeping, AnExistingRecordStaysAndDetachedViewsRecordNothing)
{
    FakeHost editor;
    int element = 0;
    LeafView first(Point(), &element);
    first.attachEditor(&editor);
    first.hide();
    first.notifyEditor();
    // Attaching gives this view the hidden state of the first. Its own changes are then offered
    // under the same key and kind, but the record already there wins, so the third view comes up
    // hidden and not selected.
    LeafView second(Point(), &element);
    second.attachEditor(&editor);
    second.show();
    second.select();
    second.notifyEditor();
    LeafView third(Point(), &element);
    third.attachEditor(&editor);
    EXPECT_TRUE(third.isHidden());
    EXPECT_FALSE(third.isSelected());

    LeafView detached(Point(), &element);
    detached.select();
    detached.notifyEditor();
    EXPECT_EQ(editor.memory.size(), 1u);
}

TEST(ViewStateKeeping, CompositeForwardsNotifyAndAttachToItsChildren)
{
    FakeHost editor;
    int wall = 0, log = 0;
    {
        // Only the child gets a state, and only the group is notified, so a record can exist only
        // if the group passes the call on.
        GroupView group;
        group.setKey(&wall);
        auto child = boost::make_shared<LeafView>(Point(), &log, kBeamKind);
        group.addChild(child);
        group.attachEditor(&editor);
        child->select();
        group.notifyEditor();
    }
    GroupView group;
    group.setKey(&wall);
    auto child = boost::make_shared<LeafView>(Point(), &log, kBeamKind);
    group.addChild(child);
    // The child must already be in the group here, since attaching passes the editor on to the
    // children present. The child's selection comes back without spreading up to the group, and
    // attaching null later clears the child's editor too.
    group.attachEditor(&editor);
    EXPECT_EQ(child->getEditor(), &editor);
    EXPECT_TRUE(child->isSelected());
    EXPECT_FALSE(group.isSelected());
    group.attachEditor(nullptr);
    EXPECT_EQ(child->getEditor(), nullptr);
}

}  // namespace
