#pragma once
// A small reader and writer of INI-style text files: section lines
// "[name]", key lines "key=value" and comment lines starting with '#' or
// ';'. Every operation loads the file, changes one thing and saves it again;
// nothing is kept between calls. Standard C++ only.
#include <string>
#include <vector>

namespace gui {

class CIniFile {
public:
    // One section line or key line of the file, in file order.
    struct IniRecord {
        // The comment lines before this line, each followed by "\n".
        std::string comments;
        // ' ' for an active line, else the character that comments it out.
        char commented = ' ';
        // The section the line belongs to; a section line's own name.
        std::string section;
        // Empty for a section line.
        std::string key;
        std::string value;
    };
    using Records = std::vector<IniRecord>;

    CIniFile() = default;
    virtual ~CIniFile() = default;

    // direction 0 trims both ends, 1 the front only, 2 the back only.
    static void trim(std::string& text, const std::string& characters, int direction = 0);

    // False when the file cannot be read; the records are then untouched.
    static bool load(std::string fileName, Records& records);
    // Rewrites the file from scratch; active lines begin with a space.
    static bool save(std::string fileName, const Records& records);

    static bool create(std::string fileName);
    // Every record as text, active ones without their leading space; empty
    // when the file cannot be read.
    static std::string content(std::string fileName);
    static std::vector<std::string> getSectionNames(std::string fileName);
    static Records getSection(std::string section, std::string fileName);
    static Records getSectionHeaders(std::string fileName);
    // False also when the file cannot be read: nothing exists in a file
    // nobody can see.
    static bool recordExists(std::string key, std::string section, std::string fileName);
    static bool sectionExists(std::string section, std::string fileName);
    // The first record of that section and key, or an empty list.
    static Records getRecord(std::string key, std::string section, std::string fileName);
    static std::string getValue(std::string key, std::string section, std::string fileName);

    // A missing key goes right after the section's first record; a missing
    // section is appended with the key.
    static bool setValue(std::string key, std::string value, std::string section, std::string fileName);
    static bool renameSection(std::string oldName, std::string newName, std::string fileName);
    static bool commentRecord(char commentCharacter, std::string key, std::string section,
                              std::string fileName);
    static bool uncommentRecord(std::string key, std::string section, std::string fileName);
    static bool commentSection(char commentCharacter, std::string section, std::string fileName);
    static bool uncommentSection(std::string section, std::string fileName);
    static bool deleteRecord(std::string key, std::string section, std::string fileName);
    static bool deleteSection(std::string section, std::string fileName);
    static bool setSectionComments(std::string comments, std::string section, std::string fileName);
    static bool setRecordComments(std::string comments, std::string key, std::string section,
                                  std::string fileName);
    // Section by section, ordered by name, each followed by its keys ordered
    // by key. Keys before the first section are not written back.
    static bool sort(std::string fileName, bool descending);
    // Appends a header whether or not the section exists.
    static bool addSection(std::string section, std::string fileName);
};

}  // namespace gui
