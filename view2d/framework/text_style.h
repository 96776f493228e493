/*
 * Holds plain font attributes with value equality, split so that a caller can ask whether two
 * styles differ in nothing but their height.
 */
#pragma once
// The font description that labels and views hand to the text manager.
#include <string>

struct TextStyle {
    std::string face = "Arial";
    int height = 16;
    unsigned char bold = 0;
    unsigned char italic = 0;
    unsigned char underline = 0;
    unsigned char strikeOut = 0;

    // Face names compare byte for byte, so "Arial" and "arial" differ.
    bool equalsIgnoringHeight(const TextStyle& o) const
    {
        return face == o.face && bold == o.bold && italic == o.italic && underline == o.underline &&
               strikeOut == o.strikeOut;
    }
    bool operator==(const TextStyle& o) const { return height == o.height && equalsIgnoringHeight(o); }
    bool operator!=(const TextStyle& o) const { return !(*this == o); }
};
