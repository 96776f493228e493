/*
 * Checks that the table held by DishParamsSingleton survives a trip through its file, and that a
 * missing, empty, cut or unwritable file ends in a defined result. The fixture points
 * XDG_DATA_HOME at a scratch folder before it recreates the singleton, so the tests work on a file
 * of their own. A typical test fills the table, saves it, puts other contents in its place, loads,
 * and compares.
 */
#include "archive_test_support.h"

#include "model/walls/dish_params_object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

using archive_test::writeBytes;
using logic_model::ncm::DishParamsList;
using logic_model::ncm::DishParamsObject;
using logic_model::ncm::DishParamsSingleton;
using logic_model::ncm::NCM_DishParams;

// Points the data folder at a scratch folder and starts with an empty table.
class DishParamsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied before setenv runs, since that call may invalidate the pointer from getenv. The
        // nullopt keeps an unset variable apart from an empty one, so TearDown can unset it again.
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
        DishParamsSingleton::create();
    }
    void TearDown() override
    {
        DishParamsSingleton::create();
        if (saved_)
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    static DishParamsObject& table() { return DishParamsSingleton::Instance(); }

    static DishParamsList sample()
    {
        auto a = std::make_shared<NCM_DishParams>();
        // Cyrillic letters, angle brackets, an ampersand and quotes: the file is written with
        // tags, so these must be escaped and come back as they were.
        a->name = "Чаша <200> & \"220\"";
        a->profileWidth = 200;
        a->profileHeight = 220.5;
        a->p1 = 1.25;
        a->p2 = -2;
        a->p3 = 3;
        a->p4 = 4;
        a->p5 = 5;
        a->p6 = 6.125;
        // Only the name is set here, so the second record also carries default numbers through the
        // file.
        auto b = std::make_shared<NCM_DishParams>();
        b->name = "b";
        return {a, b};
    }

    // Loads into a table that holds something, so that a reset shows.
    static void loadIntoFilledTable()
    {
        table().setParams({std::make_shared<NCM_DishParams>()});
        table().load();
    }

    archive_test::ScratchFolder folder_;

private:
    std::optional<std::string> saved_;
};

TEST_F(DishParamsFile, FileLiesInTheDataFolder)
{
    EXPECT_EQ(DishParamsObject::filePath(), folder_.path() / "Tarvel" / "dish_params.cfg");
}

TEST_F(DishParamsFile, SavedTableComesBackRecordByRecord)
{
    const DishParamsList records = sample();
    table().setParams(records);
    ASSERT_TRUE(table().save());

    // The table is emptied first, so the two records below can only come from the file.
    DishParamsSingleton::create();
    table().load();
    ASSERT_EQ(table().getParams().size(), 2u);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(*table().getParams()[i], *records[i]);
}

TEST_F(DishParamsFile, EmptyTableRoundTrips)
{
    ASSERT_TRUE(table().save());
    loadIntoFilledTable();
    EXPECT_TRUE(table().getParams().empty());
}

TEST_F(DishParamsFile, MissingOrEmptyFileGivesAnEmptyTableSilently)
{
    // One capture spans both loads, the first without a file and the second with one of zero
    // length; neither may print.
    testing::internal::CaptureStderr();
    loadIntoFilledTable();
    EXPECT_TRUE(table().getParams().empty());
    writeBytes(DishParamsObject::filePath(), "");
    loadIntoFilledTable();
    EXPECT_TRUE(table().getParams().empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(DishParamsFile, CorruptFileGivesAnEmptyTableAndALogLine)
{
    table().setParams(sample());
    ASSERT_TRUE(table().save());
    std::string text = archive_test::readBytes(DishParamsObject::filePath());
    // Cut inside the second record: a reader would have the first one already.
    text.resize(text.rfind("<P3>"));
    writeBytes(DishParamsObject::filePath(), text);

    testing::internal::CaptureStderr();
    loadIntoFilledTable();
    EXPECT_TRUE(table().getParams().empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("dish_params.cfg"), std::string::npos);
}

TEST_F(DishParamsFile, FailedSaveIsReportedAndKeepsNothingHalfWritten)
{
    // A folder in the file's place cannot be replaced by the new file.
    std::filesystem::create_directories(DishParamsObject::filePath() / "x");
    table().setParams(sample());
    EXPECT_FALSE(table().save());
    // The folder holds an entry, so it is not empty and a rename cannot take its place; it must
    // still be there after the failure.
    EXPECT_TRUE(std::filesystem::is_directory(DishParamsObject::filePath()));
}

TEST_F(DishParamsFile, SaveMakesTheDataFolderAgain)
{
    // remove_all does not fail on a path that is absent, so this works whether or not the folder
    // exists yet.
    std::filesystem::remove_all(folder_.path() / "Tarvel");
    table().setParams(sample());
    EXPECT_TRUE(table().save());
    EXPECT_TRUE(std::filesystem::is_regular_file(DishParamsObject::filePath()));
}

}  // namespace
