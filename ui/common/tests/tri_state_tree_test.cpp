/*
 * Checks how boxes in a tree follow one another: a change goes down to the whole branch and then
 * up through the parents, which become checked, unchecked or partly checked from their children.
 * States are compared as one string, a letter per item in the order A a1 a2 b1 b2 a3, so a test
 * sees unwanted changes as well as wanted ones.
 */
#include "ui/common/tri_state_tree.h"

#include <gtest/gtest.h>

namespace {

using gui::TriStateTree;
using State = TriStateTree::State;

// Root "A" with children a1, a2, a3; a2 has b1, b2.
struct Fixture {
    TriStateTree tree;
    TriStateTree::Item a, a1, a2, a3, b1, b2;
    Fixture() {
        a = tree.insertItem("A");
        a1 = tree.insertItem("a1", a);
        a2 = tree.insertItem("a2", a);
        a3 = tree.insertItem("a3", a);
        b1 = tree.insertItem("b1", a2);
        b2 = tree.insertItem("b2", a2);
    }
    // One letter per item in tree order: '-' unchecked, 'x' checked, 'o'
    // partly checked.
    std::string states() const {
        std::string out;
        // The three states count from 1 in the order unchecked, checked, partly checked, so the
        // state less 1 picks the letter.
        for (TriStateTree::Item item : tree.items())
            out += "-xo"[tree.state(item) - 1];
        return out;
    }
};

TEST(TriStateTree, CheckingAParentChecksEverythingBelow) {
    Fixture f;
    f.tree.click(f.a, false);
    EXPECT_EQ("xxxxxx", f.states());  // A a1 a2 b1 b2 a3
}

TEST(TriStateTree, UncheckingOneChildOfACheckedParentMakesItPartlyChecked) {
    Fixture f;
    f.tree.click(f.a, false);
    f.tree.click(f.b1, false);
    EXPECT_EQ(TriStateTree::kPartial, f.tree.state(f.a2));
    EXPECT_EQ(TriStateTree::kPartial, f.tree.state(f.a));
    // b1 is off, its parents a2 and A turn partial, and a1, b2 and a3 keep their checks.
    EXPECT_EQ("oxo-xx", f.states());
}

TEST(TriStateTree, CheckingTheLastUncheckedChildChecksTheParents) {
    Fixture f;
    for (auto item : {f.a1, f.a3, f.b1})
        f.tree.click(item, false);
    EXPECT_EQ("oxox-x", f.states());
    f.tree.click(f.b2, false);
    EXPECT_EQ("xxxxxx", f.states());
}

TEST(TriStateTree, ClickTurnsEachStateAsTheBoxCycles) {
    struct Case {
        bool ctrl;
        State after;
    };
    // A partly checked box turns checked on a plain click and unchecked with Ctrl; either way its
    // children follow.
    for (const Case c : {Case{false, TriStateTree::kChecked}, Case{true, TriStateTree::kUnchecked}}) {
        Fixture f;
        f.tree.click(f.b1, false);
        ASSERT_EQ(TriStateTree::kPartial, f.tree.state(f.a2));
        f.tree.click(f.a2, c.ctrl);
        EXPECT_EQ(c.after, f.tree.state(f.a2)) << c.ctrl;
        EXPECT_EQ(c.after, f.tree.state(f.b1)) << c.ctrl;
        EXPECT_EQ(c.after, f.tree.state(f.b2)) << c.ctrl;
    }
    Fixture f;
    f.tree.click(f.a1, false);
    f.tree.click(f.a1, false);
    EXPECT_EQ("------", f.states());
}

TEST(TriStateTree, ProgramStateReachesBranchAndParents) {
    Fixture f;
    f.tree.setState(f.a2, TriStateTree::kChecked);
    EXPECT_EQ("o-xxx-", f.states());
    EXPECT_FALSE(f.tree.takeChanged().empty());
    // Taking the changes empties the record, so a second call finds nothing.
    EXPECT_TRUE(f.tree.takeChanged().empty());
}

TEST(TriStateTree, DeletingUpdatesTheFormerParentOrTheLevelAbove) {
    Fixture f;
    f.tree.click(f.b1, false);
    f.tree.deleteItem(f.b2);  // a2 keeps only b1, checked
    EXPECT_EQ(TriStateTree::kChecked, f.tree.state(f.a2));
    EXPECT_EQ(TriStateTree::kPartial, f.tree.state(f.a));
    f.tree.click(f.a1, false);
    f.tree.click(f.a3, false);
    EXPECT_EQ(TriStateTree::kChecked, f.tree.state(f.a));
    // Without children there is nothing to work a2's state out from, so it stays checked, and A
    // with it.
    f.tree.deleteItem(f.b1);  // a2 is empty now and keeps its box
    EXPECT_TRUE(f.tree.children(f.a2).empty());
    EXPECT_EQ(TriStateTree::kChecked, f.tree.state(f.a));
    f.tree.deleteItem(f.a);
    EXPECT_TRUE(f.tree.roots().empty());
    EXPECT_FALSE(f.tree.exists(f.a1));
}

}  // namespace
