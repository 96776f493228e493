/*
 * Checks the reading, querying and editing of INI files on real files in the temporary directory.
 * The CIniFile functions are static and take the path on each call, so the file itself carries the
 * state from one call to the next. A test writes a text, calls them, then compares either the
 * loaded records, flattened by describe(), or the raw text on disk. An edit writes the file back
 * in the saved form, without blank lines and with a space before each active line, which is why
 * expected texts differ from the input even on untouched lines.
 */
#include "ui/session/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using gui::CIniFile;
using Records = CIniFile::Records;

class IniFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The running test's name goes into the file name, so the tests of this fixture do not
        // share a file.
        file = (fs::temp_directory_path() /
                ("tarvel_ini_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 ".ini"))
                   .string();
    }
    void TearDown() override { fs::remove(file); }

    // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end of
    // the statement, so the text is on disk before CIniFile opens it.
    void write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    std::string read() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string file;
};

// Field by field, as the records compare for the tests.
std::string describe(const Records& records) {
    // The second field is a space for an active line or the comment character of a disabled one. A
    // section header has an empty key and value, as in "<| |paths||>".
    std::string text;
    for (const auto& record : records)
        text += "<" + record.comments + "|" + record.commented + "|" + record.section + "|" + record.key + "|" +
                record.value + ">";
    return text;
}

const char kSample[] =
    "; settings of the machine\n"
    "\n"
    "[machine]\n"
    "  name=Krusi \n"
    "\t\n"
    "# port of the controller\n"
    "port = 7\n"
    "#speed=12\n"
    "[paths]\n"
    "jobs=/srv/jobs\n";

TEST(IniTrim, EachDirectionAndAllTrimmable) {
    // Direction 0 trims both ends, 1 only the left and 2 only the right.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"  a b \t", 0, "a b"}, {"  a b \t", 1, "a b \t"}, {"  a b \t", 2, "  a b"}, {" \t ", 0, ""},
        {" \t ", 1, ""},        {"", 0, ""},
    };
    for (const auto& [text, direction, expected] : cases) {
        std::string trimmed = text;
        CIniFile::trim(trimmed, " \t", direction);
        EXPECT_EQ(expected, trimmed) << "\"" << text << "\" direction " << direction;
    }
}

TEST_F(IniFileTest, LoadReadsSectionsKeysCommentsAndCommentedKeys) {
    write(kSample);
    Records records;
    ASSERT_TRUE(CIniFile::load(file, records));
    // "# port of the controller" has no '=' and becomes the comment of the record after it, while
    // "#speed=12" becomes a disabled record. The line's outer blanks go, but those around '='
    // stay: "port = 7" gives the key "port " and the value " 7".
    EXPECT_EQ("<; settings of the machine\n| |machine||>"
              "<| |machine|name|Krusi>"
              "<# port of the controller\n| |machine|port | 7>"
              "<|#|machine|speed|12>"
              "<| |paths||>"
              "<| |paths|jobs|/srv/jobs>",
              describe(records));
}

TEST_F(IniFileTest, SavedFileLoadsAsTheSameRecordsWithoutBlankLines) {
    write(kSample);
    Records first;
    ASSERT_TRUE(CIniFile::load(file, first));
    ASSERT_TRUE(CIniFile::save(file, first));
    EXPECT_EQ("; settings of the machine\n [machine]\n name=Krusi\n# port of the controller\n port = 7\n"
              "#speed=12\n [paths]\n jobs=/srv/jobs\n",
              read());
    Records second;
    ASSERT_TRUE(CIniFile::load(file, second));
    EXPECT_EQ(describe(first), describe(second));
}

TEST_F(IniFileTest, ContentLeavesOutTheActiveLinesSpace) {
    write(kSample);
    EXPECT_EQ("; settings of the machine\n[machine]\nname=Krusi\n# port of the controller\nport = 7\n"
              "#speed=12\n[paths]\njobs=/srv/jobs\n",
              CIniFile::content(file));
}

TEST_F(IniFileTest, QueriesFindSectionsAndRecords) {
    write(kSample);
    EXPECT_EQ((std::vector<std::string>{"machine", "paths"}), CIniFile::getSectionNames(file));
    EXPECT_EQ("<; settings of the machine\n| |machine||><| |paths||>", describe(CIniFile::getSectionHeaders(file)));
    // The three are name, port and the disabled speed; the section's header is not counted.
    EXPECT_EQ(3u, CIniFile::getSection("machine", file).size());
    EXPECT_EQ("Krusi", CIniFile::getValue("name", "machine", file));
    // A key absent from the section gives an empty string, so this result alone does not tell a
    // missing key from an empty value.
    EXPECT_EQ("", CIniFile::getValue("name", "paths", file));
    EXPECT_EQ(1u, CIniFile::getRecord("jobs", "paths", file).size());
    // Key and section names are matched with their case.
    EXPECT_TRUE(CIniFile::getRecord("Jobs", "paths", file).empty());
    // A commented-out key still counts as existing.
    EXPECT_TRUE(CIniFile::recordExists("speed", "machine", file));
    EXPECT_FALSE(CIniFile::recordExists("speed", "paths", file));
    EXPECT_TRUE(CIniFile::sectionExists("paths", file));
    EXPECT_FALSE(CIniFile::sectionExists("Paths", file));
}

TEST_F(IniFileTest, AFileThatCannotBeReadHoldsNothing) {
    const std::string missing = file + ".missing";
    // Starting with one record shows that a failed load leaves the caller's list as it was.
    Records records(1);
    EXPECT_FALSE(CIniFile::load(missing, records));
    EXPECT_EQ(1u, records.size());
    EXPECT_FALSE(CIniFile::recordExists("name", "machine", missing));
    EXPECT_FALSE(CIniFile::sectionExists("machine", missing));
    EXPECT_EQ("", CIniFile::content(missing));
    EXPECT_TRUE(CIniFile::getSectionNames(missing).empty());
    EXPECT_FALSE(CIniFile::setValue("name", "x", "machine", missing));
    EXPECT_FALSE(fs::exists(missing));
    // A folder opens for reading on some systems but reads as nothing.
    EXPECT_FALSE(CIniFile::sectionExists("machine", fs::temp_directory_path().string()));
}

TEST_F(IniFileTest, SetValueReplacesInsertsAfterTheSectionStartOrAppends) {
    write("[a]\nx=1\ny=2\n[b]\nz=3\n");
    ASSERT_TRUE(CIniFile::setValue("y", "20", "a", file));
    ASSERT_TRUE(CIniFile::setValue("w", "0", "a", file));
    ASSERT_TRUE(CIniFile::setValue("v", "5", "c", file));
    // y is replaced in place, w goes right after the header and so ahead of x, and the unknown
    // section c is appended along with its key.
    EXPECT_EQ(" [a]\n w=0\n x=1\n y=20\n [b]\n z=3\n [c]\n v=5\n", read());
}

TEST_F(IniFileTest, CommentedKeyOfASectionComesBackActive) {
    write("[a]\n#key=val\n;[old]\n");
    Records records;
    ASSERT_TRUE(CIniFile::load(file, records));
    EXPECT_EQ("<| |a||><|#|a|key|val><|;|old||>", describe(records));
    ASSERT_TRUE(CIniFile::uncommentRecord("key", "a", file));
    EXPECT_EQ("val", CIniFile::getValue("key", "a", file));
    EXPECT_EQ(' ', CIniFile::getRecord("key", "a", file).front().commented);
    EXPECT_FALSE(CIniFile::uncommentRecord("nothing", "a", file));
    ASSERT_TRUE(CIniFile::commentRecord(';', "key", "a", file));
    EXPECT_EQ(" [a]\n;key=val\n;[old]\n", read());
    ASSERT_TRUE(CIniFile::uncommentSection("old", file));
    // Commenting a section takes its records with it: the key line, already disabled with ';',
    // changes to '#' too, while [old] stays active.
    ASSERT_TRUE(CIniFile::commentSection('#', "a", file));
    EXPECT_EQ("#[a]\n#key=val\n [old]\n", read());
}

TEST_F(IniFileTest, SortDropsKeysBeforeTheFirstSectionAndOrdersBothWays) {
    write("loose=1\n[b]\nz=1\ny=2\n[a]\nk=3\n");
    ASSERT_TRUE(CIniFile::sort(file, false));
    // Sections are ordered by name and keys within their section; "loose" has no section to go
    // under and is lost.
    EXPECT_EQ(" [a]\n k=3\n [b]\n y=2\n z=1\n", read());
    ASSERT_TRUE(CIniFile::sort(file, true));
    EXPECT_EQ(" [b]\n z=1\n y=2\n [a]\n k=3\n", read());
}

TEST_F(IniFileTest, CommentSettersCloseTheTextWithALineEnd) {
    write("[a]\nx=1\n");
    // This text comes without a line end and gains one, while "; first\n" below already has its
    // own and gets no second.
    ASSERT_TRUE(CIniFile::setRecordComments("# the x", "x", "a", file));
    ASSERT_TRUE(CIniFile::setSectionComments("; first\n", "a", file));
    EXPECT_FALSE(CIniFile::setRecordComments("# none", "y", "a", file));
    EXPECT_FALSE(CIniFile::setSectionComments("# none", "b", file));
    EXPECT_EQ("; first\n [a]\n# the x\n x=1\n", read());
    Records records;
    ASSERT_TRUE(CIniFile::load(file, records));
    // Index 0 is the header of [a], so x is at 1.
    EXPECT_EQ("# the x\n", records[1].comments);
}

TEST_F(IniFileTest, RenameDeleteAndAddChangeTheRecords) {
    write("[a]\nx=1\ny=2\n[b]\nz=3\n");
    ASSERT_TRUE(CIniFile::renameSection("a", "c", file));
    ASSERT_TRUE(CIniFile::deleteRecord("x", "c", file));
    EXPECT_FALSE(CIniFile::deleteRecord("x", "c", file));
    ASSERT_TRUE(CIniFile::deleteSection("b", file));
    // A name already in use is accepted: a second [c] header lands at the end of the file.
    ASSERT_TRUE(CIniFile::addSection("c", file));
    EXPECT_EQ(" [c]\n y=2\n [c]\n", read());
    // Creating over an existing file empties it.
    ASSERT_TRUE(CIniFile::create(file));
    EXPECT_EQ("", read());
}

}  // namespace
