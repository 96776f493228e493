#include <gtest/gtest.h>

#include "ui/frame/key_commands.h"

namespace {

using namespace gui;

KeyAction command(int id) { return KeyAction{KeyAction::Kind::Command, id, EditorOperation::None}; }
KeyAction tool(int id) { return KeyAction{KeyAction::Kind::Tool, id, EditorOperation::None}; }
KeyAction op(EditorOperation o) { return KeyAction{KeyAction::Kind::Operation, 0, o}; }
// A command the key runs only while its menu item is enabled.
KeyAction gated(int id) { return KeyAction{KeyAction::Kind::Command, id, EditorOperation::None, true}; }

struct KeyCase {
    int key;
    bool ctrl;
    int editorKind;
    int walls;
    KeyAction expected;
};

TEST(KeyCommands, TableOfShortcuts)
{
    const KeyCase cases[] = {
        // Plan editor keys.
        {'L', true, 0, 0, command(2907)},
        {'R', true, 0, 0, command(2909)},
        {'B', true, 0, 0, command(2910)},
        {'E', true, 0, 0, command(2245)},
        {'I', true, 0, 0, tool(19)},
        {'T', true, 0, 0, tool(20)},
        {'D', true, 0, 0, command(2467)},
        // Global keys, any editor.
        {'S', false, 0, 0, command(2246)},
        {'L', false, 0, 0, command(2402)},
        {'R', false, 0, 0, command(3013)},
        {'M', false, 0, 1, command(2135)},
        {'C', false, 0, 1, command(3010)},
        {'E', false, 4, 0, command(3011)},
        {'K', false, 0, 0, command(3012)},
        {'F', false, 0, 0, command(3014)},
        {kKeyHome, false, 0, 0, command(2373)},
        {kKeyF2, false, 0, 0, command(2002)},
        {kKeyF3, false, 1, 0, command(2039)},
        {kKeyF4, false, 0, 1, command(2367)},
        {kKeyF4, false, 0, 0, KeyAction{}},
        {kKeyF4, false, 0, 2, KeyAction{}},
        {kKeyF5, false, 0, 0, command(2238)},
        {kKeyF6, false, 0, 0, command(2670)},
        {kKeyF7, false, 0, 0, command(4097)},
        {kKeyF8, false, 0, 0, command(2355)},
        {kKeyF9, false, 0, 0, command(2452)},
        {'N', true, 5, 0, command(2148)},
        {'O', true, 0, 0, command(2282)},
        {'S', true, 2, 0, command(2462)},
        {'Z', true, 0, 0, gated(2277)},
        {'Y', true, 0, 0, gated(2278)},
        // The letters without Ctrl never reach the editor table.
        {'B', false, 0, 0, KeyAction{}},
        {'D', false, 0, 0, KeyAction{}},
        // Other editors.
        {'E', true, 1, 0, tool(21)},
        {'R', true, 1, 0, tool(22)},
        {'I', true, 1, 0, op(EditorOperation::WallAddColumn)},
        {'L', true, 1, 0, command(2734)},
        {'X', true, 1, 0, op(EditorOperation::WallCutByOpening)},
        {kKeyLeft, true, 2, 0, command(2681)},
        {kKeyRight, true, 4, 0, op(EditorOperation::SlabNext)},
        {'D', true, 2, 0, op(EditorOperation::RoofDeleteCurrent)},
        {'L', true, 4, 0, command(2240)},
        {'U', true, 5, 0, tool(45)},
        {'A', true, 5, 0, command(2665)},
        {'P', true, 6, 0, command(2371)},
        {'P', true, 7, 0, KeyAction{}},
        {'L', true, 7, 0, KeyAction{}},
    };
    for (const KeyCase& c : cases) {
        const KeyAction got = keyAction(c.key, c.ctrl, c.editorKind, KeySelection{c.walls});
        EXPECT_EQ(got, c.expected) << "key " << c.key << " ctrl " << c.ctrl << " editor " << c.editorKind;
    }
}

}  // namespace
