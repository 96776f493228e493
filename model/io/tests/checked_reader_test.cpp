// Hand-made archives aimed at each thing the Boost reader would trust: each is
// refused by the checks (the log line says which) and leaves a new project.
#include "archive_test_support.h"

#include "model/walls/column.h"
#include "model/io/model_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using logic_model::ProjectSingleton;

// Writes the project with four columns and three profiles in the given format, then resets the
// singleton, so whatever a test finds after loading came from the archive.
std::string projectArchive(ArchiveType::ArchiveTypeEnum type) {
    archive_test::projectWithColumns();
    std::ostringstream out;
    EXPECT_TRUE(writeModel(out, type, ModelType::Project));
    ProjectSingleton::Instance().newProject();
    return out.str();
}

// Replaces the first occurrence of what, after from; fails the test when absent.
void replaceFirst(std::string& text, const std::string& what, const std::string& with, std::size_t from = 0) {
    // A failed ASSERT leaves only this function: the caller carries on with the text unchanged,
    // and the test is already marked as failed.
    const std::size_t at = text.find(what, from);
    ASSERT_NE(at, std::string::npos) << what;
    text.replace(at, what.size(), with);
}

// The value of the first attribute name="..." as written.
std::string firstValue(const std::string& text, const std::string& name) {
    // The search includes the equals sign and the quote, so asking for class_id does not stop at
    // class_id_reference. A missing attribute gives an empty string.
    const std::size_t at = text.find(name + "=\"");
    const std::size_t from = at + name.size() + 2;
    return at == std::string::npos ? std::string() : text.substr(from, text.find('"', from) - from);
}

// Appends to the profile library one more entry that refers back to the
// object of the given id ("_5"), and counts it.
void addProfileReference(std::string& text, const std::string& objectId) {
    // Searches start from the library's opening tag, because other collections before it may use
    // the same item and count tags.
    const std::size_t library = text.find("<profiles");
    ASSERT_NE(library, std::string::npos);
    // The new entry borrows the class id of the library's first item, so its class attribute is
    // valid and only the object reference is at odds with the library.
    const std::string classOfItems = firstValue(text.substr(text.find("<item ", library)), "class_id");
    // The count rises with the extra entry; left at 3, it would no longer match the items.
    replaceFirst(text, "<count>3</count>", "<count>4</count>", library);
    const std::size_t close = text.find("</profiles>", library);
    // The start of the closing tag's line, so the entry lands on a line of its own as the last
    // item.
    const std::size_t lineStart = text.rfind('\n', close) + 1;
    text.insert(lineStart, "<item class_id_reference=\"" + classOfItems + "\" object_id_reference=\"" + objectId +
                               "\"></item>\n");
}

// One row of the table: edit changes a good archive in place, and reason must appear in the log,
// so a refusal on other grounds does not pass.
struct Crafted {
    const char* name;
    ArchiveType::ArchiveTypeEnum type;
    std::function<void(std::string&)> edit;
    const char* reason;  // part of the log line
};

// Each case starts from a freshly written archive and changes one thing in it, so the checks are
// tried one at a time. After the refusal the singleton must be a new project again.
TEST(CheckedReaders, CraftedArchivesAreRefusedForWhatTheyFake) {
    const Crafted cases[] = {
        {"class id past the class table", ArchiveType::Xml,
         [](std::string& t) {
             // Both strings stop before the closing quote, which stays in place: a value of 3
             // turns from "3" into "99".
             replaceFirst(t, "class_id_reference=\"" + firstValue(t, "class_id_reference"), "class_id_reference=\"99");
         },
         "class id 99 out of range"},
        {"a library profile naming the first column object", ArchiveType::Xml,
         [](std::string& t) { addProfileReference(t, "_1"); }, "refers to an object of another class"},
        {"an object id ahead of the objects read", ArchiveType::Xml,
         [](std::string& t) { replaceFirst(t, "object_id=\"_1\"", "object_id=\"_7\""); }, "out of sequence"},
        {"a count of four thousand million columns", ArchiveType::Xml,
         [](std::string& t) { replaceFirst(t, "<count>4</count>", "<count>4294967295</count>"); },
         "exceeds the items present"},
        {"a count two above the items", ArchiveType::Xml,
         [](std::string& t) { replaceFirst(t, "<count>4</count>", "<count>6</count>"); }, "exceeds the items present"},
        {"a class version from a newer program", ArchiveType::Xml,
         [](std::string& t) { replaceFirst(t, "version=\"4\"", "version=\"5\""); }, "newer than this program's"},
        {"the project tracked", ArchiveType::Xml,
         [](std::string& t) { replaceFirst(t, "tracking_level=\"0\"", "tracking_level=\"1\""); },
         "which this program does not track"},
        {"a library listing a profile twice", ArchiveType::Xml,
         [](std::string& t) { addProfileReference(t, firstValue(t.substr(t.find("<profiles")), "object_id")); },
         "lists a profile twice"},
        {"a text longer than the file", ArchiveType::Text,
         [](std::string& t) {
             // The length counts bytes, not letters: nine Cyrillic letters of two bytes in UTF-8
             // and two spaces make 20, so "20 " in front of the name becomes "999999999 ".
             const std::string name = "Дом у озера";
             replaceFirst(t, std::to_string(name.size()) + " " + name, "999999999 " + name);
         },
         "runs past the end of the file"},
        {"a text archive's count of four thousand million", ArchiveType::Text,
         [](std::string& t) {
             // The four columns follow the house's empty lists: "... 0 0 4 1 1 1".
             replaceFirst(t, " 0 0 4 1 1 1\n", " 0 0 4294967295 1 1 1\n");
         },
         "exceeds the items present"},
        // The machine record follows the eight bytes of the signature: the
        // byte-order probe, then the sizes of short, int, long ...
        {"a binary archive from a machine of the other byte order", ArchiveType::Binary,
         [](std::string& t) {
             // Bytes 8 to 11 hold the probe, and the two swaps reverse it completely. The sizes
             // follow from byte 12, one byte each, which puts long at byte 14 for the next case;
             // the cut to 12 bytes after that keeps the probe and loses every size.
             std::swap(t[8], t[11]);
             std::swap(t[9], t[10]);
         },
         "another byte order or type sizes"},
        {"a binary archive from a machine whose long has four bytes", ArchiveType::Binary,
         [](std::string& t) { t[14] = 4; }, "another byte order or type sizes"},
        {"a binary archive cut inside its header", ArchiveType::Binary, [](std::string& t) { t.resize(12); },
         "without its header"},
        {"a binary text longer than the file", ArchiveType::Binary,
         [](std::string& t) {
             // Its length precedes a text as eight bytes.
             const std::string name = "Дом у озера";
             const std::size_t at = t.find(name);
             ASSERT_NE(at, std::string::npos);
             // Confirms that the length starts eight bytes before the text with its lowest byte
             // first, here 20; otherwise the next line would change something else.
             ASSERT_EQ(t[at - 8], static_cast<char>(name.size()));
             // Byte 4 of the length counts in units of 2^32, so 0x7f there raises 20 to
             // 545460846612, far beyond the file.
             t[at - 4] = '\x7f';
         },
         "runs past the end of the file"},
    };
    const archive_test::ScratchFolder folder;
    for (const Crafted& c : cases) {
        std::string text = projectArchive(c.type);
        c.edit(text);
        archive_test::writeBytes(folder / "crafted.tvp", text);
        // Gives the singleton changed settings before loading, so projectIsNew can hold afterwards
        // only if the refused load has reset the project.
        archive_test::projectWithChangedParams();
        // Captures just the load, so the reason is searched for in that call's output alone.
        testing::internal::CaptureStderr();
        const bool loaded = ProjectSingleton::Instance().load((folder / "crafted.tvp").string());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_NE(log.find(c.reason), std::string::npos) << c.name << ": " << log;
        EXPECT_TRUE(archive_test::projectIsNew()) << c.name;
        // The serializing count has to return to zero on the refusal path too, or it would carry
        // over into the next case.
        EXPECT_EQ(logic_model::g_serializing, 0) << c.name;
    }
}

// The counterpart to the crafted cases: the same archives without an edit must be read in all
// three formats, which shows that the refusals come from the edits.
TEST(CheckedReaders, UntouchedArchivesLoadAsBefore) {
    for (auto type : {ArchiveType::Xml, ArchiveType::Text, ArchiveType::Binary}) {
        const std::string text = projectArchive(type);
        ASSERT_TRUE(readModelText(text, type, ModelType::Project)) << type;
        logic_model::House& house = *ProjectSingleton::Instance().getHouse();
        // projectArchive has already emptied the singleton, so these four columns can only come
        // from the archive.
        EXPECT_EQ(house.getColumns().size(), 4u) << type;
        EXPECT_EQ(ProjectSingleton::Instance().getParams(), archive_test::changedParams()) << type;
        ProjectSingleton::Instance().newProject();
    }
}

}  // namespace
