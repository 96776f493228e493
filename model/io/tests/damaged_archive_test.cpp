// Archives damaged the way files from elsewhere come: no seal (so nothing stops
// them before the reader), every format, compressed or plain. Each must load or
// be refused with the message and a clean new project; none may crash, hang or
// run the reader out of its tables. A few hundred rounds run with the suite;
// TARVEL_ARCHIVE_FUZZ_ROUNDS sets another number (the long run takes 100000).
#include "archive_mutations.h"
#include "archive_test_support.h"

#include "model/core/programm.h"
#include "model/core/project_files.h"
#include "model/walls/dish_params_object.h"
#include "platform/surface/headless_ui.h"
#include "model/io/model_stream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

using logic_model::ProjectSingleton;

int rounds(int inTheSuite) {
    const char* set = std::getenv("TARVEL_ARCHIVE_FUZZ_ROUNDS");
    return set != nullptr && std::atoi(set) > 0 ? std::atoi(set) : inTheSuite;
}

std::string written(ArchiveType::ArchiveTypeEnum type, ModelType::ModelTypeEnum model) {
    std::ostringstream out;
    EXPECT_TRUE(writeModel(out, type, model));
    return out.str();
}

class DamagedArchives : public ::testing::Test {
protected:
    void TearDown() override {
        ProjectSingleton::Instance().newProject();
        logic_model::ProgrammSingleton::Instance().setDefaults();
        logic_model::ncm::DishParamsSingleton::Instance().setParams({});
    }

    archive_test::ScratchFolder folder;
    platform::HeadlessUiScope ui;
};

TEST_F(DamagedArchives, ProjectLoadsOrIsRefusedKeepingTheOpenOne) {
    archive_test::projectWithColumns();
    const std::string sources[] = {written(ArchiveType::Xml, ModelType::Project),
                                   written(ArchiveType::Text, ModelType::Project),
                                   written(ArchiveType::Binary, ModelType::Project)};
    archive_test::RecordingShell shell;
    const auto path = folder / "damaged.tvp";
    std::mt19937 random(19u);
    int refused = 0;
    const int total = rounds(600);
    for (int round = 0; round < total; ++round) {
        const std::string text = archive_test::mutateArchive(sources[round % 3], random);
        const bool compressed = (round / 3) % 2 == 1;
        archive_test::writeBytes(path, compressed ? archive_test::gzipBytes(text) : text);
        logic_model::Project& project = logic_model::ProjectSingleton::Instance();
        const logic_model::ProjectParams paramsBefore = project.getParams();
        logic_model::House* houseBefore = project.getHouse();
        const std::size_t columnsBefore = houseBefore->getColumns().size();
        const std::string pathBefore = shell.projectPath;

        if (!logic_model::loadProjectFile(path.string())) {
            ++refused;
            EXPECT_EQ(project.getHouse(), houseBefore) << "round " << round;
            EXPECT_EQ(houseBefore->getColumns().size(), columnsBefore) << "round " << round;
            EXPECT_EQ(project.getParams(), paramsBefore) << "round " << round;
            EXPECT_EQ(shell.projectPath, pathBefore) << "round " << round;
        } else {
            EXPECT_EQ(shell.projectPath, path.string()) << "round " << round;
        }
        EXPECT_EQ(logic_model::g_serializing, 0) << "round " << round;
    }
    // Both outcomes occur: the damage is neither always fatal nor always harmless.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, total);
    std::cout << "damaged projects: " << total << " rounds, " << refused << " refused\n";
}

// The settings file and the notch library go through the same readers.
TEST_F(DamagedArchives, SettingsAndNotchLibraryLoadOrFail) {
    logic_model::ProgrammParams params;
    params.textures.setPath(3, "/opt/Кора.tga");
    logic_model::ProgrammSingleton::Instance().setParams(params);
    auto record = std::make_shared<logic_model::ncm::NCM_DishParams>();
    record->name = "Чаша";
    logic_model::ncm::DishParamsSingleton::Instance().setParams({record, record});
    const struct {
        ModelType::ModelTypeEnum model;
        std::string text;
    } sources[] = {
        {ModelType::Programm, written(ArchiveType::Xml, ModelType::Programm)},
        {ModelType::Programm, written(ArchiveType::Text, ModelType::Programm)},
        {ModelType::DishParams, written(ArchiveType::Xml, ModelType::DishParams)},
        {ModelType::DishParams, written(ArchiveType::Text, ModelType::DishParams)},
        {ModelType::Programm, written(ArchiveType::Binary, ModelType::Programm)},
        {ModelType::DishParams, written(ArchiveType::Binary, ModelType::DishParams)},
    };
    std::mt19937 random(1905u);
    const int total = rounds(400) / 2;
    for (int round = 0; round < total; ++round) {
        const auto& source = sources[round % 6];
        std::stringstream in(archive_test::mutateArchive(source.text, random));
        readModel(in, archiveTypeOf(in.str()), source.model);
        EXPECT_EQ(logic_model::g_serializing, 0) << "round " << round;
    }
}

}  // namespace
