/*
 * Checks keyCommand() row by row: a key, the state of Ctrl and an editor kind go in, and the
 * command id must come out, with 0 where the key has no command. The call gets all it needs as
 * arguments, so the rows need no frame or editor and their order does not matter.
 */
#include <gtest/gtest.h>

#include "ui/frame/key_commands.h"

namespace {

using namespace gui;

struct KeyCase {
    int key;
    bool ctrl;
    int editorKind;
    int expected;
};

TEST(KeyCommands, TableOfShortcuts)
{
    // The same letter recurs on purpose to show what decides: L with Ctrl gives 2907 in editor 0,
    // 2734 in 1, 2240 in 4 and 0 in 7, while L alone gives 2402.
    const KeyCase cases[] = {
        // Plan editor keys.
        {'L', true, 0, 2907},
        {'R', true, 0, 2909},
        {'B', true, 0, 2910},
        {'E', true, 0, 2245},
        {'I', true, 0, 2671},
        {'T', true, 0, 2125},
        {'D', true, 0, 2467},
        // Global keys, any editor.
        {'S', false, 0, 2246},
        {'L', false, 0, 2402},
        {'R', false, 0, 3013},
        {'M', false, 0, 2135},
        {'C', false, 0, 3010},
        {'E', false, 4, 3011},
        {'K', false, 0, 3012},
        {'F', false, 0, 3014},
        {kKeyHome, false, 0, 2373},
        {kKeyF2, false, 0, 2002},
        {kKeyF3, false, 1, 2039},
        {kKeyF4, false, 0, 2367},
        {kKeyF5, false, 0, 2238},
        {kKeyF6, false, 0, 2670},
        {kKeyF7, false, 0, 4097},
        {kKeyF8, false, 0, 2355},
        {kKeyF9, false, 0, 2452},
        {'N', true, 5, 2148},
        {'O', true, 0, 2282},
        {'S', true, 2, 2462},
        {'Z', true, 0, 2277},
        {'Y', true, 0, 2278},
        // The letters without Ctrl never reach the editor table.
        {'B', false, 0, 0},
        {'D', false, 0, 0},
        // Other editors.
        {'E', true, 1, 2949},
        {'R', true, 1, 2384},
        {'I', true, 1, 2853},
        {'L', true, 1, 2734},
        {'X', true, 1, 2388},
        {kKeyLeft, true, 2, 2681},
        {kKeyRight, true, 4, 2429},
        {'D', true, 2, 2798},
        {'L', true, 4, 2240},
        {'U', true, 5, 2795},
        {'A', true, 5, 2665},
        {'P', true, 6, 2371},
        {'P', true, 7, 0},
        {'L', true, 7, 0},
    };
    // EXPECT lets the loop go on, so one run reports every row that differs.
    for (const KeyCase& c : cases)
        EXPECT_EQ(keyCommand(c.key, c.ctrl, c.editorKind), c.expected)
            << "key " << c.key << " ctrl " << c.ctrl << " editor " << c.editorKind;
}

}  // namespace
