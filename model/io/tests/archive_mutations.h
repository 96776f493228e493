#pragma once
// Damage done to archives the way hand edits, other programs and broken
// transfers do it, aimed at what the archive reader trusts: digits, the class
// and object id attributes, collection counts, and whole elements or runs of
// values removed, repeated or moved.
#include <random>
#include <string>

namespace archive_test {

// One to three kinds of damage, chosen by the generator, applied to an XML, a
// text or a binary archive (told apart as the program does).
std::string mutateArchive(const std::string& archive, std::mt19937& random);

}  // namespace archive_test
