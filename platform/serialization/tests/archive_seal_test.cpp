/*
 * Checks the archive seal by round trip, by damage and by absence. unsealArchive edits its
 * argument in place, so each test compares the text afterwards as well as the result.
 */
#include "platform/serialization/archive_files.h"

#include <gtest/gtest.h>

namespace {

using platform::sealArchive;
using platform::unsealArchive;

// The Cyrillic letters put bytes above 0x7F into the sealed text.
const std::string kArchive = "<?xml version=\"1.0\"?>\n<boost_serialization>Дом</boost_serialization>\n";

TEST(ArchiveSeal, SealedArchiveComesBackUnchanged) {
    std::string text = sealArchive(kArchive);
    EXPECT_NE(text, kArchive);
    ASSERT_TRUE(unsealArchive(text));
    EXPECT_EQ(text, kArchive);
}

TEST(ArchiveSeal, AnyChangedByteBreaksTheSeal) {
    const std::string sealed = sealArchive(kArchive);
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        std::string damaged = sealed;
        // The exclusive or flips one bit, so the byte is sure to differ: 'a' (0x61) becomes 'e'
        // (0x65).
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        std::string text = damaged;
        // A byte flipped inside the seal's own frame leaves no seal, and the text is read as written elsewhere.
        if (unsealArchive(text)) {
            EXPECT_EQ(text, damaged) << at;
        }
    }
    std::string wrongDigits = sealed;
    // The index counts from the archive's length, so it depends on the layout of the sealed text.
    wrongDigits[kArchive.size() + 20] = 'z';
    EXPECT_FALSE(unsealArchive(wrongDigits));
}

TEST(ArchiveSeal, ArchivesWithoutASealAreReadAsTheyAre) {
    for (std::string text : {std::string(), std::string("22 serialization::archive 17"), kArchive}) {
        const std::string before = text;
        EXPECT_TRUE(unsealArchive(text));
        EXPECT_EQ(text, before);
    }
}

}  // namespace
