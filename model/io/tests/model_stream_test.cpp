/*
 * Saves the project, the program settings and the notch library through writeModel and reads them
 * back through readModel, running the same tests for the text, XML and binary formats. The models
 * live in singletons, so a test changes one, saves it to a string, resets it and loads it again;
 * what it then finds must come from the archive. Tests reset what they changed so that the next
 * one starts clean. Further tests cover telling the format from the first bytes, and unknown or
 * cut input.
 */
#include "archive_test_support.h"

#include "model/core/programm.h"
#include "model/walls/dish_params_object.h"
#include "model/io/model_stream.h"

#include <gtest/gtest.h>

namespace {

using archive_test::changedParams;
using logic_model::ProjectSingleton;

// A failed write is reported here but does not stop the caller, which then gets whatever reached
// the stream.
std::string saved(ArchiveType::ArchiveTypeEnum type, ModelType::ModelTypeEnum model) {
    std::ostringstream out;
    EXPECT_TRUE(writeModel(out, type, model));
    return out.str();
}

TEST(ArchiveType, TheLeadingBytesTellTheArchiveType) {
    // Text is the answer whenever no signature matches. The XML signature must start at the first
    // byte, in lower case and complete, so a leading space, a byte order mark or a missing letter
    // gives Text. The binary one needs its eight bytes: the last case has six of them and gives
    // Text too.
    const struct {
        const char* text;
        ArchiveType::ArchiveTypeEnum type;
    } cases[] = {
        {"<?xml version=\"1.0\"?>", ArchiveType::Xml},
        {"<?xml", ArchiveType::Xml},
        {" <?xml", ArchiveType::Text},
        {"\xEF\xBB\xBF<?xml", ArchiveType::Text},
        {"<?XML", ArchiveType::Text},
        {"<?xm", ArchiveType::Text},
        {"", ArchiveType::Text},
        {"22 serialization::archive", ArchiveType::Text},
        {"\x89TVB\r\n\x1a\n", ArchiveType::Binary},
        {"\x89TVB\r\n\x1a\n\x04\x03\x02\x01", ArchiveType::Binary},
        {"\x89TVB\r\n", ArchiveType::Text},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(archiveTypeOf(c.text), c.type) << c.text;
    }
}

class ProjectArchive : public ::testing::TestWithParam<ArchiveType::ArchiveTypeEnum> {};

TEST_P(ProjectArchive, SettingsComeBackFieldByField) {
    logic_model::Project& project = archive_test::projectWithChangedParams();
    const std::string text = saved(GetParam(), ModelType::Project);
    EXPECT_EQ(archiveTypeOf(text), GetParam());

    // Drops the changed settings, so the comparison below cannot pass on values left in memory.
    project.newProject();
    std::stringstream in(text);
    ASSERT_TRUE(readModel(in, GetParam(), ModelType::Project));
    EXPECT_EQ(project.getParams(), changedParams());
    EXPECT_EQ(project.getParams().reports.extraTexts[0], "Примечание <1> & \"2\"");
    EXPECT_EQ(project.getParams().views3d.views[0].name, "Вид с юга");
    EXPECT_EQ(logic_model::g_serializing, 0);
    project.newProject();
}

TEST_P(ProjectArchive, ContractResultIsTrueOnFailure) {
    archive_test::projectWithChangedParams();
    std::stringstream good(saved(GetParam(), ModelType::Project));
    // The result is the reverse of readModel's: false means the model was loaded and true means it
    // failed.
    EXPECT_FALSE(LoadModelFromStream(good, GetParam(), ModelType::Project));
    std::stringstream bad("not an archive");
    EXPECT_TRUE(LoadModelFromStream(bad, GetParam(), ModelType::Project));
    ProjectSingleton::Instance().newProject();
}

TEST_P(ProjectArchive, ProgramSettingsRoundTrip) {
    logic_model::Programm& programm = logic_model::ProgrammSingleton::Instance();
    logic_model::ProgrammParams params;
    params.basic.highlightLongLogs = false;
    params.basic.autosavePeriod = 3;
    params.textures.setPath(12, "/opt/Небо.tga");
    programm.setParams(params);
    const std::string text = saved(GetParam(), ModelType::Programm);
    // Back to the defaults before loading. The three values set above must therefore come from the
    // archive.
    programm.setDefaults();
    std::stringstream in(text);
    ASSERT_TRUE(readModel(in, GetParam(), ModelType::Programm));
    EXPECT_EQ(programm.getParams(), params);
    programm.setDefaults();
}

TEST_P(ProjectArchive, NotchLibraryRoundTrips) {
    auto& library = logic_model::ncm::DishParamsSingleton::Instance();
    auto record = std::make_shared<logic_model::ncm::NCM_DishParams>();
    record->name = "Чаша 220";
    record->profileWidth = 220.0;
    record->profileHeight = 170.0;
    record->p3 = 12.5;
    library.setParams({record});
    const std::string text = saved(GetParam(), ModelType::DishParams);
    // Empties the library while record keeps its own object alive, so the loaded entry can still
    // be compared with it by value.
    library.setParams({});
    std::stringstream in(text);
    ASSERT_TRUE(readModel(in, GetParam(), ModelType::DishParams));
    ASSERT_EQ(library.getParams().size(), 1u);
    EXPECT_EQ(*library.getParams().front(), *record);
    library.setParams({});
}

TEST_P(ProjectArchive, UnknownModelTypeFails) {
    std::ostringstream out;
    EXPECT_FALSE(writeModel(out, GetParam(), static_cast<ModelType::ModelTypeEnum>(7)));
    // The input is a valid archive, so the failure comes from the model type 7 and not from
    // damaged data.
    std::stringstream in(saved(GetParam(), ModelType::Programm));
    EXPECT_FALSE(readModel(in, GetParam(), static_cast<ModelType::ModelTypeEnum>(7)));
}

TEST_P(ProjectArchive, ArchiveCutShortFails) {
    archive_test::projectWithChangedParams();
    const std::string text = saved(GetParam(), ModelType::Project);
    // Cuts at nothing at all, inside the opening bytes, halfway through and 30 bytes before the
    // end, so the reader breaks off at different stages.
    std::vector<std::size_t> cuts = {0, 10, text.size() / 2, text.size() - 30};
    // The XML reader checks the closing tag only when it is destroyed: a cut
    // right before it must fail, not end the program.
    const std::size_t closing = text.find("</boost_serialization>");
    // Only the XML text has this tag; for the other formats find gives npos and no cut is added.
    if (closing != std::string::npos) {
        cuts.push_back(closing);
    }
    for (std::size_t keep : cuts) {
        std::stringstream in(text.substr(0, keep));
        EXPECT_FALSE(readModel(in, GetParam(), ModelType::Project)) << keep;
        // A load that breaks off must also bring the counter back to zero, or the program would go
        // on as if still serializing.
        EXPECT_EQ(logic_model::g_serializing, 0);
    }
    ProjectSingleton::Instance().newProject();
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ProjectArchive,
                         ::testing::Values(ArchiveType::Text, ArchiveType::Xml, ArchiveType::Binary));

// The length 3 is needed in both strings: built from the literal alone, the string would end at
// the zero byte and hold just "a". XML has no way to write a zero character, so this is asked of
// the text format.
TEST(ProjectArchive, TextArchiveKeepsZeroBytesInsideTexts) {
    logic_model::Project& project = ProjectSingleton::Instance();
    project.newProject();
    project.getParams().reports.projectName = std::string("a\0b", 3);
    std::stringstream in(saved(ArchiveType::Text, ModelType::Project));
    project.newProject();
    ASSERT_TRUE(readModel(in, ArchiveType::Text, ModelType::Project));
    EXPECT_EQ(project.getParams().reports.projectName, std::string("a\0b", 3));
    project.newProject();
}

}  // namespace
