#pragma once
// A file's path as a status line shows it: whole when it is short, else its
// last folders and the name after "…/", so the name never leaves the pane.
#include <cstddef>
#include <filesystem>
#include <string>

namespace gui {

// The letters (not bytes: Cyrillic names take two each) a path may take in
// a status line beside its few words.
constexpr std::size_t kStatusPathLetters = 50;

// The path whole when it has at most that many letters; else "…/" and as
// many of its last parts as fit with it, the name at least, however long.
std::string shortenedPath(const std::filesystem::path& path, std::size_t letters = kStatusPathLetters);

}  // namespace gui
