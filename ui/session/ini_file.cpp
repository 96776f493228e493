/*
 * Reads an INI file into a flat list of records, edits that list and writes it back. load and save
 * are the two ends. Queries load and search, while edits go through change, which loads, runs a
 * lambda on the records and saves if the lambda returns true. A section is not a container: each
 * record carries its section's name, and an empty key marks the section line. In the written file,
 * though, a key belongs to the section line above it, so edits must keep the records in a fitting
 * order.
 */
#include "ui/session/ini_file.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace gui {

namespace {

using Record = CIniFile::IniRecord;
using Records = CIniFile::Records;

constexpr char kBlanks[] = " \t\n\r";

bool isHeader(const Record& record) {
    return record.key.empty();
}

// Matching is exact and case-sensitive, and the first match wins. Commented-out records are found
// as well, so the lookups and edits built on this see them too.
Records::iterator findRecord(Records& records, const std::string& key, const std::string& section) {
    return std::find_if(records.begin(), records.end(), [&](const Record& record) {
        return record.section == section && record.key == key;
    });
}

// Stops at the first record carrying the name, be it a section line or a key.
Records::iterator findSection(Records& records, const std::string& section) {
    return std::find_if(records.begin(), records.end(),
                        [&](const Record& record) { return record.section == section; });
}

// Loads, lets the change work on the records and saves when it agrees. The
// answer is the save's; false when the file could not be read or the change
// found nothing to change.
bool change(const std::string& fileName, const std::function<bool(Records&)>& edit) {
    Records records;
    // The edit gets a private copy of the file's records, so when it returns false the file stays
    // as it was.
    if (!CIniFile::load(fileName, records) || !edit(records))
        return false;
    return CIniFile::save(fileName, records);
}

// The record's own line starts on a new line of the file.
std::string closedComments(std::string comments) {
    // Without the break, "# note" would swallow the record's line into the comment. Empty comments
    // stay empty, so no blank line appears.
    if (!comments.empty() && comments.back() != '\n')
        comments += '\n';
    return comments;
}

// Adds neither the leading mark nor the line break; save and content put those around it in their
// own ways.
void writeLine(std::string& text, const Record& record) {
    if (isHeader(record))
        text.append("[").append(record.section).append("]");
    else
        text.append(record.key).append("=").append(record.value);
}

}  // namespace

void CIniFile::trim(std::string& text, const std::string& characters, int direction) {
    const std::size_t first = text.find_first_not_of(characters);
    // Text made up of trimmed characters alone becomes empty whatever the direction. Past this
    // point a kept character exists, so the search from the back cannot fail.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    // The back goes first, which leaves the index in first valid: " a b " becomes " a b", then "a
    // b".
    if (direction != 1)
        text.erase(text.find_last_not_of(characters) + 1);
    if (direction != 2)
        text.erase(0, first);
}

// Turns lines into records in a single pass. pendingComments gathers comment lines until a record
// takes them, and currentSection is the name given to the keys that follow. Blank lines are not
// kept, so a later save drops them.
bool CIniFile::load(std::string fileName, Records& records) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return false;
    records.clear();
    std::string pendingComments;
    std::string currentSection;
    for (std::string line; std::getline(in, line);) {
        // Removes the space save puts before active lines, and the '\r' of Windows line ends,
        // which binary mode leaves in place.
        trim(line, kBlanks);
        if (line.empty())
            continue;
        Record record;
        if (line[0] == '#' || line[0] == ';') {
            // A comment mark alone does not decide: "# note" is a remark and waits for the next
            // record, while ";port=80" is a commented-out key, stored as key "port", value "80"
            // and commented ';'.
            if (line.find('[') == std::string::npos && line.find('=') == std::string::npos) {
                pendingComments += line + "\n";
                continue;
            }
            record.commented = line[0];
            line.erase(0, 1);
            trim(line, kBlanks);
        }
        if (line.find('[') != std::string::npos) {
            line.erase(0, 1);
            // The opening bracket is already gone: "main] text" has its close at 4 and is cut to
            // "main". Without a closing bracket the rest of the line is the name.
            const std::size_t close = line.find(']');
            if (close != std::string::npos)
                line.erase(close);
            record.comments = pendingComments;
            pendingComments.clear();
            record.section = line;
            // A commented-out section line also changes the current section, so the keys below it
            // are filed under its name.
            currentSection = line;
        }
        // The first '=' splits the line, so "path=a=b" has the value "a=b". Blanks around the sign
        // are kept: "a = 1" gives the key "a " and must be looked up that way.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            record.comments = pendingComments;
            pendingComments.clear();
            record.section = currentSection;
            record.key = line.substr(0, equals);
            record.value = line.substr(equals + 1);
        }
        // A line with neither a section nor a key after comment lines is
        // dropped and the comments wait for the next record.
        if (pendingComments.empty())
            records.push_back(std::move(record));
    }
    // A folder opens but cannot be read.
    return !in.bad();
}

// Builds the whole text before opening the file, since opening truncates it. An active record a=1
// becomes " a=1", its commented mark being the space in front.
bool CIniFile::save(std::string fileName, const Records& records) {
    std::string text;
    for (const Record& record : records) {
        text += record.comments;
        text += record.commented;
        writeLine(text, record);
        text += '\n';
    }
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << text;
    // Flushing here brings a failed write into the result; the destructor's own flush would fail
    // silently.
    return static_cast<bool>(out.flush());
}

// With no records the text is empty, so an existing file of that name is emptied.
bool CIniFile::create(std::string fileName) {
    return save(fileName, {});
}

std::string CIniFile::content(std::string fileName) {
    Records records;
    std::string text;
    if (!load(fileName, records))
        return text;
    for (const Record& record : records) {
        text += record.comments;
        if (record.commented != ' ')
            text += record.commented;
        writeLine(text, record);
        text += '\n';
    }
    return text;
}

// Names come in file order, with repeated and commented-out sections included.
std::vector<std::string> CIniFile::getSectionNames(std::string fileName) {
    std::vector<std::string> names;
    for (const Record& record : getSectionHeaders(fileName))
        names.push_back(record.section);
    return names;
}

// An unreadable file and a section without keys both give an empty list.
CIniFile::Records CIniFile::getSection(std::string section, std::string fileName) {
    Records records;
    Records keys;
    if (load(fileName, records)) {
        std::copy_if(records.begin(), records.end(), std::back_inserter(keys),
                     [&](const Record& record) { return record.section == section && !isHeader(record); });
    }
    return keys;
}

CIniFile::Records CIniFile::getSectionHeaders(std::string fileName) {
    Records records;
    Records headers;
    if (load(fileName, records))
        std::copy_if(records.begin(), records.end(), std::back_inserter(headers), isHeader);
    return headers;
}

bool CIniFile::recordExists(std::string key, std::string section, std::string fileName) {
    Records records;
    return load(fileName, records) && findRecord(records, key, section) != records.end();
}

bool CIniFile::sectionExists(std::string section, std::string fileName) {
    Records records;
    return load(fileName, records) && findSection(records, section) != records.end();
}

CIniFile::Records CIniFile::getRecord(std::string key, std::string section, std::string fileName) {
    Records records;
    if (!load(fileName, records))
        return {};
    const auto found = findRecord(records, key, section);
    if (found == records.end())
        return {};
    return {*found};
}

// An empty answer can mean an unreadable file, a missing key or a key with no value; recordExists
// tells the last from the others.
std::string CIniFile::getValue(std::string key, std::string section, std::string fileName) {
    const Records found = getRecord(key, section, fileName);
    return found.empty() ? std::string() : found.front().value;
}

bool CIniFile::setValue(std::string key, std::string value, std::string section, std::string fileName) {
    return change(fileName, [&](Records& records) {
        const auto existing = findRecord(records, key, section);
        if (existing != records.end()) {
            // Only the value changes; the record keeps its comments and its commented mark.
            existing->value = value;
            return true;
        }
        Record added;
        added.section = section;
        added.key = key;
        added.value = value;
        const auto sectionStart = findSection(records, section);
        if (sectionStart != records.end()) {
            // Inserting right after the section's first record keeps the key inside the section
            // but ahead of older keys: adding b to [s], a gives [s], b, a.
            records.insert(std::next(sectionStart), added);
        } else {
            Record header;
            header.section = section;
            records.push_back(header);
            records.push_back(added);
        }
        return true;
    });
}

// The section line and its keys are renamed together, so lookups by section still agree within the
// records. The new name is not checked against existing sections, and the file is rewritten even
// if no record matched.
bool CIniFile::renameSection(std::string oldName, std::string newName, std::string fileName) {
    return change(fileName, [&](Records& records) {
        for (Record& record : records) {
            if (record.section == oldName)
                record.section = newName;
        }
        return true;
    });
}

bool CIniFile::commentRecord(char commentCharacter, std::string key, std::string section,
                             std::string fileName) {
    return change(fileName, [&](Records& records) {
        const auto found = findRecord(records, key, section);
        if (found == records.end())
            return false;
        // save writes this character in front of the line, so a space makes the record active
        // again.
        found->commented = commentCharacter;
        return true;
    });
}

bool CIniFile::uncommentRecord(std::string key, std::string section, std::string fileName) {
    return commentRecord(' ', key, section, fileName);
}

// Marks the section line and its keys alike, replacing any mark they had. Unlike commentRecord, it
// succeeds with no match.
bool CIniFile::commentSection(char commentCharacter, std::string section, std::string fileName) {
    return change(fileName, [&](Records& records) {
        for (Record& record : records) {
            if (record.section == section)
                record.commented = commentCharacter;
        }
        return true;
    });
}

// Keys that had been commented out one by one become active too, as their earlier marks are not
// remembered.
bool CIniFile::uncommentSection(std::string section, std::string fileName) {
    return commentSection(' ', section, fileName);
}

bool CIniFile::deleteRecord(std::string key, std::string section, std::string fileName) {
    return change(fileName, [&](Records& records) {
        const auto found = findRecord(records, key, section);
        if (found == records.end())
            return false;
        // The comment lines above the key are part of its record and go with it.
        records.erase(found);
        return true;
    });
}

// Removes the records of all sections with this name, wherever they stand, and also succeeds when
// there are none.
bool CIniFile::deleteSection(std::string section, std::string fileName) {
    return change(fileName, [&](Records& records) {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const Record& record) { return record.section == section; }),
                      records.end());
        return true;
    });
}

bool CIniFile::setSectionComments(std::string comments, std::string section, std::string fileName) {
    return change(fileName, [&](Records& records) {
        // Looks for the section line itself, because findSection could stop at a key.
        const auto found = std::find_if(records.begin(), records.end(), [&](const Record& record) {
            return isHeader(record) && record.section == section;
        });
        if (found == records.end())
            return false;
        // Replaces the former comments with the text as given. To be read back as comments, its
        // lines need their own '#' or ';' and must contain neither '[' nor '='.
        found->comments = closedComments(comments);
        return true;
    });
}

bool CIniFile::setRecordComments(std::string comments, std::string key, std::string section,
                                 std::string fileName) {
    return change(fileName, [&](Records& records) {
        const auto found = findRecord(records, key, section);
        if (found == records.end())
            return false;
        found->comments = closedComments(comments);
        return true;
    });
}

// Rebuilds the list from sorted section lines, each followed by its sorted keys. Ascending, [b] y
// x [a] z becomes [a] z [b] x y. Names compare as plain strings, so "10" comes before "9".
bool CIniFile::sort(std::string fileName, bool descending) {
    return change(fileName, [&](Records& records) {
        const auto byName = [descending](const std::string& a, const std::string& b) {
            // Swapping the operands keeps the comparison strict, as the sort requires; negating it
            // would make equal names compare as less. Equal names stay in file order either way.
            return descending ? b < a : a < b;
        };
        Records headers;
        std::copy_if(records.begin(), records.end(), std::back_inserter(headers), isHeader);
        std::stable_sort(headers.begin(), headers.end(),
                         [&](const Record& a, const Record& b) { return byName(a.section, b.section); });
        // The keys of each section, gathered once: a section named twice
        // gets its keys after its first header only.
        std::map<std::string, Records> keysOf;
        for (const Record& record : records) {
            if (!isHeader(record))
                keysOf[record.section].push_back(record);
        }
        Records sorted;
        sorted.reserve(records.size());
        for (const Record& header : headers) {
            sorted.push_back(header);
            auto keys = keysOf.find(header.section);
            if (keys == keysOf.end())
                continue;
            std::stable_sort(keys->second.begin(), keys->second.end(),
                             [&](const Record& a, const Record& b) { return byName(a.key, b.key); });
            sorted.insert(sorted.end(), keys->second.begin(), keys->second.end());
            // Dropping the group is what leaves a second section line of the same name without
            // keys.
            keysOf.erase(keys);
        }
        records = std::move(sorted);
        return true;
    });
}

bool CIniFile::addSection(std::string section, std::string fileName) {
    return change(fileName, [&](Records& records) {
        Record header;
        header.section = section;
        records.push_back(header);
        return true;
    });
}

}  // namespace gui
