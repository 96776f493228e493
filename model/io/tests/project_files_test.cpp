#include "model/walls/column.h"
#include "model/core/profile_library.h"
#include "archive_test_support.h"

#include "model/core/editor_services.h"
#include "model/core/project_files.h"
#include "platform/files/write_failure.h"
#include "platform/serialization/archive_files.h"
#include "platform/surface/headless_ui.h"
#include "model/io/model_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ostream>
#include <random>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using archive_test::changedParams;
using archive_test::projectIsNew;
using archive_test::readBytes;
using archive_test::ScratchFolder;
using archive_test::writeBytes;
using logic_model::ProjectSingleton;

class ProjectFiles : public ::testing::Test {
protected:
    void TearDown() override { ProjectSingleton::Instance().newProject(); }

    // The changed project as an archive of the given type.
    static std::string archiveText(ArchiveType::ArchiveTypeEnum type) {
        archive_test::projectWithChangedParams();
        // A user profile with a column on it, so damaged archives also hit elements and their links.
        logic_model::House& house = *ProjectSingleton::Instance().getHouse();
        logic_model::Profile source;
        source.setKind(logic_model::Profile::kColumns);
        logic_model::Profile* profile = house.getProfileLibrary()->addProfile(source);
        logic_model::Column& column = house.getColumns().emplace_back();
        column.linkProfile(profile);
        column.setGuidePoints(math::geometry3D::Point(0, 0, 0), math::geometry3D::Point(0, 2700, 0));
        std::ostringstream out;
        EXPECT_TRUE(writeModel(out, type, ModelType::Project));
        ProjectSingleton::Instance().newProject();
        return out.str();
    }

    static bool loads(const std::filesystem::path& path) {
        return ProjectSingleton::Instance().load(path.string());
    }

    ScratchFolder folder;
    platform::HeadlessUiScope ui;
};

TEST_F(ProjectFiles, CompressedAndPlainFilesLoadAlike) {
    for (auto type : {ArchiveType::Xml, ArchiveType::Text, ArchiveType::Binary}) {
        const std::string text = archiveText(type);
        writeBytes(folder / "plain.tvp", text);
        writeBytes(folder / "packed.tvp", archive_test::gzipBytes(text));
        for (const char* name : {"plain.tvp", "packed.tvp"}) {
            ProjectSingleton::Instance().newProject();
            ASSERT_TRUE(loads(folder / name)) << name << " type " << type;
            EXPECT_EQ(ProjectSingleton::Instance().getParams(), changedParams()) << name;
        }
    }
}

TEST_F(ProjectFiles, SaveWritesACompressedBinaryArchiveThatLoadsBack) {
    logic_model::Project& project = archive_test::projectWithChangedParams();
    math::geometry3D::Affine placement;
    placement.m[3][0] = 1250.0;
    project.getHouse()->setTransform(placement);
    const auto path = folder / "house.tvp";
    ASSERT_TRUE(project.save(path.string()));

    const std::string bytes = readBytes(path);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x1f);  // gzip magic
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x8b);
    std::string archive;
    ASSERT_TRUE(platform::readArchiveFile(path, archive));
    EXPECT_EQ(archiveTypeOf(archive), ArchiveType::Binary);

    project.newProject();
    ASSERT_TRUE(loads(path));
    EXPECT_EQ(project.getParams(), changedParams());
    // The house is placed anew at the 3D views' model offset after every load.
    math::geometry3D::Affine modelOffset;
    modelOffset.m[3][0] = 100000.0;
    modelOffset.m[3][2] = 100000.0;
    EXPECT_EQ(project.getHouse()->getTransform(), modelOffset);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left";
}

TEST_F(ProjectFiles, SaveReplacesAnExistingFile) {
    const auto path = folder / "house.tvp";
    writeBytes(path, "old contents");
    archive_test::projectWithChangedParams();
    ASSERT_TRUE(ProjectSingleton::Instance().save(path.string()));
    ProjectSingleton::Instance().newProject();
    ASSERT_TRUE(loads(path));
    EXPECT_EQ(ProjectSingleton::Instance().getParams(), changedParams());
}

// A save that cannot be made gives the reason the user is told, leaves what
// was on the disk as it was, no temporary file beside it, and the project unsaved.
TEST_F(ProjectFiles, FailedSaveGivesTheReasonAndKeepsWhatWasThere) {
    // A folder where the file should go: the rename over it fails.
    const auto taken = folder / "taken.tvp";
    std::filesystem::create_directory(taken);
    writeBytes(taken / "inside", "kept");
    const auto missing = folder / "missing" / "x.tvp";
    const struct {
        std::filesystem::path target;
        std::string reason;
    } cases[] = {
        {taken, "«" + taken.string() + "» — это папка"},
        {missing, "папки «" + missing.parent_path().string() + "» нет"},
    };
    logic_model::Project& project = ProjectSingleton::Instance();
    for (const auto& c : cases) {
        project.markUnsaved();
        std::error_code error;
        EXPECT_FALSE(logic_model::saveProjectFile(c.target.string(), &error)) << c.target;
        EXPECT_EQ(platform::writeFailureReason(c.target, error), c.reason) << c.target;
        EXPECT_TRUE(project.isModified()) << c.target;
    }
    EXPECT_EQ(readBytes(taken / "inside"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    ASSERT_TRUE(logic_model::saveProjectFile((folder / "house.tvp").string()));
    EXPECT_FALSE(project.isModified());
}

// A folder the user may not write in: the system's reason reaches the caller.
// Root writes anywhere, so as root the save runs in a child process that
// has given up its rights.
TEST_F(ProjectFiles, SaveIntoAFolderWithoutTheRightToWriteTellsSo) {
    const auto locked = folder / "locked";
    std::filesystem::create_directory(locked);
    writeBytes(locked / "house.tvp", "old contents");
    const auto target = (locked / "house.tvp").string();
    auto saveError = [&target] {
        std::error_code error;
        ProjectSingleton::Instance().save(target, error);
        return error.value();
    };
    int error = 0;
    if (::geteuid() == 0) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 ? saveError() : 255);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        error = WEXITSTATUS(status);
    } else {
        std::filesystem::permissions(locked, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
        error = saveError();
        std::filesystem::permissions(locked, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
    EXPECT_EQ(error, EACCES);
    EXPECT_EQ(readBytes(locked / "house.tvp"), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);
}

// A disk that fills up while the file is written (the process's file size
// limit stands in for it): the write fails part-way, the old file stays whole.
TEST_F(ProjectFiles, WriteThatFailsPartWayLeavesTheOldFileWhole) {
    const auto path = folder / "house.tvp";
    writeBytes(path, "old contents");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::error_code error;
    const bool written = platform::writeArchiveFile(
        path, platform::FileCompression::None,
        [](std::ostream& out) { return static_cast<bool>(out << std::string(256 * 1024, 'x')); }, &error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(error.value(), EFBIG);
    EXPECT_EQ(readBytes(path), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// The archive streamed into the file (as Save does) makes the very file the
// whole archive makes, compressed or not, whatever pieces it arrives in.
TEST_F(ProjectFiles, StreamedArchiveFileIsTheWholeArchiveFile) {
    std::string archive = archiveText(ArchiveType::Binary);
    while (archive.size() < 300 * 1024) {  // across several of the writer's chunks
        archive += archive;
    }
    for (auto compression : {platform::FileCompression::Gzip, platform::FileCompression::None}) {
        const auto whole = folder / "whole.tvp";
        const auto streamed = folder / "streamed.tvp";
        ASSERT_TRUE(platform::writeArchiveFile(whole, archive, compression));
        ASSERT_TRUE(platform::writeArchiveFile(streamed, compression, [&](std::ostream& out) {
            for (std::size_t at = 0, piece = 1; at < archive.size(); at += piece, piece = piece * 7 % 100003) {
                out.write(archive.data() + at, static_cast<std::streamsize>(std::min(piece, archive.size() - at)));
            }
            return true;
        }));
        EXPECT_TRUE(readBytes(streamed) == readBytes(whole));
        std::string back;
        ASSERT_TRUE(platform::readArchiveFile(streamed, back));
        EXPECT_TRUE(back == archive);
    }
}

TEST_F(ProjectFiles, StreamedArchiveThatGivesUpKeepsWhatWasThere) {
    const auto path = folder / "house.tvp";
    writeBytes(path, "old contents");
    const auto halfWritten = [](std::ostream& out) {
        out << std::string(200 * 1024, 'x');
        return false;
    };
    EXPECT_FALSE(platform::writeArchiveFile(path, platform::FileCompression::Gzip, halfWritten));
    EXPECT_THROW(platform::writeArchiveFile(path, platform::FileCompression::None,
                                               [](std::ostream& out) -> bool {
                                                   out << "partly";
                                                   throw std::runtime_error("broke off");
                                               }),
                 std::runtime_error);
    EXPECT_EQ(readBytes(path), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left";
}

TEST_F(ProjectFiles, UnreadableFilesFailAndLeaveANewProject) {
    const std::string xml = archiveText(ArchiveType::Xml);
    const std::string packed = archive_test::gzipBytes(xml);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"blank then xml", " " + xml},
        {"truncated gzip", packed.substr(0, packed.size() / 2)},
        {"gzip without its trailer", packed.substr(0, packed.size() - 4)},
        {"zero byte inside", xml.substr(0, 200) + std::string(1, '\0') + xml.substr(200)},
        {"garbage", "\x01\x02garbage<?xml"},
    };
    for (const auto& c : cases) {
        writeBytes(folder / "bad.tvp", c.bytes);
        archive_test::projectWithChangedParams();
        EXPECT_FALSE(loads(folder / "bad.tvp")) << c.name;
        EXPECT_TRUE(projectIsNew()) << c.name;
        EXPECT_EQ(logic_model::g_serializing, 0) << c.name;
    }
    archive_test::projectWithChangedParams();
    EXPECT_FALSE(loads(folder / "no such file.tvp"));
    EXPECT_TRUE(projectIsNew());
}

// A path that names no regular file is refused at once: a FIFO would block the
// open for ever, a device would be read until memory runs out.
TEST_F(ProjectFiles, WhatIsNoRegularFileIsRefusedWithTheMessage) {
    const auto fifo = folder / "fifo.tvp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto device = folder / "zero.tvp";
    std::filesystem::create_symlink("/dev/zero", device);
    for (const auto& path : {fifo, device, std::filesystem::path("/dev/zero"), folder.path()}) {
        archive_test::projectWithChangedParams();
        EXPECT_FALSE(loads(path)) << path;
        EXPECT_TRUE(projectIsNew()) << path;
        std::string text = "left";
        EXPECT_FALSE(platform::readGzipFile(path, text)) << path;
        EXPECT_TRUE(text.empty()) << path;
        EXPECT_FALSE(platform::readPlainFile(path, text)) << path;
    }
    archive_test::RecordingShell shell;
    EXPECT_FALSE(logic_model::loadProjectFile(fifo.string()));
    EXPECT_EQ(shell.projectPath, "previous.tvp");
}

// A stream that inflates past the bound is stopped there, whatever its
// trailer states; one within it reads whole.
TEST_F(ProjectFiles, InflatingPastTheBoundStopsTheRead) {
    const auto path = folder / "bomb.tvp";
    writeBytes(path, archive_test::gzipBytes(std::string(4u << 20, '\0')));
    std::string text;
    EXPECT_FALSE(platform::readGzipFile(path, text, 1u << 20));
    EXPECT_TRUE(text.empty());
    EXPECT_LE(text.capacity(), 1u << 20);
    EXPECT_TRUE(platform::readGzipFile(path, text, 8u << 20));
    EXPECT_EQ(text.size(), 4u << 20);
}

// Room is made after the size a gzip trailer states, and only a gzip file has
// one: the last bytes of a sealed plain archive are no size.
TEST_F(ProjectFiles, PlainFilesReserveTheirOwnSize) {
    const auto path = folder / "plain.tvp";
    writeBytes(path, platform::sealArchive(archiveText(ArchiveType::Xml)));
    std::string text;
    ASSERT_TRUE(platform::readGzipFile(path, text));
    EXPECT_LT(text.capacity(), 2 * text.size() + 64);
}

// Damaged archives of every kind, made the same way on every run: none may end
// the program, and each either loads or leaves a clean new project.
TEST_F(ProjectFiles, MutatedArchivesNeverCrash) {
    std::mt19937 random(20240611u);
    // Files as the program writes them: sealed, so damage is caught before the archive reader sees it.
    const std::string sources[] = {platform::sealArchive(archiveText(ArchiveType::Xml)),
                                   platform::sealArchive(archiveText(ArchiveType::Text))};
    int failed = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = sources[round % 2];
        auto at = [&] { return std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random); };
        switch (round % 5) {
            case 0:  // cut short
                bytes.resize(at());
                break;
            case 1:  // a few bytes overwritten
                for (int i = 0; i < 3; ++i) {
                    bytes[at()] = static_cast<char>(random() & 0xff);
                }
                break;
            case 2:  // a digit changed: counts, lengths and class ids shift
                for (std::size_t i = at(); i < bytes.size(); ++i) {
                    if (bytes[i] >= '0' && bytes[i] <= '9') {
                        bytes[i] = static_cast<char>('0' + random() % 10);
                        break;
                    }
                }
                break;
            case 3: {  // a stretch removed
                const std::size_t from = at();
                bytes.erase(from, std::min<std::size_t>(1 + random() % 40, bytes.size() - from));
                break;
            }
            default:  // compressed, then cut
                bytes = archive_test::gzipBytes(bytes);
                bytes.resize(at());
                break;
        }
        writeBytes(folder / "mutated.tvp", bytes);
        archive_test::projectWithChangedParams();
        if (!loads(folder / "mutated.tvp")) {
            ++failed;
            EXPECT_TRUE(projectIsNew()) << "round " << round;
        }
        EXPECT_EQ(logic_model::g_serializing, 0) << "round " << round;
    }
    EXPECT_GT(failed, 150);
}

TEST_F(ProjectFiles, LoadTakesTheFileAndRemembersIt) {
    archive_test::RecordingShell shell;
    const auto path = folder / "house.tvp";
    writeBytes(path, archiveText(ArchiveType::Xml));

    EXPECT_TRUE(logic_model::loadProjectFile(path.string()));
    EXPECT_EQ(ProjectSingleton::Instance().getParams(), changedParams());
    EXPECT_EQ(shell.projectPath, path.string());
    EXPECT_EQ(shell.title, "house.tvp");
    EXPECT_FALSE(ProjectSingleton::Instance().isModified());
}

// A file that does not load costs nothing: the open house (the very objects
// the editors point into), its settings, both histories, path and caption stay.
TEST_F(ProjectFiles, FailedLoadKeepsTheOpenProject) {
    archive_test::RecordingShell shell;
    const std::string good = archiveText(ArchiveType::Xml);
    const auto textFile = folder / "notes.tvp";
    writeBytes(textFile, "Смета на брус\nбрус 150x150 - 12 шт.\n");
    const auto broken = folder / "broken.tvp";
    writeBytes(broken, platform::sealArchive(good).substr(0, good.size() / 3));
    const auto damaged = folder / "damaged.tvp";
    std::string flipped = platform::sealArchive(good);
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
    writeBytes(damaged, flipped);

    logic_model::Project& project = archive_test::projectWithColumns();
    project.saveHouseSnapshot();
    project.getHouse()->getColumns().pop_back();
    project.saveHouseSnapshot();
    project.getHouse()->getColumns().pop_back();
    project.saveReportsSnapshot();
    logic_model::House* house = project.getHouse();
    const logic_model::Column* firstColumn = &house->getColumns().front();

    for (const auto& path : {textFile, broken, damaged}) {
        EXPECT_FALSE(logic_model::loadProjectFile(path.string())) << path;
        EXPECT_EQ(project.getHouse(), house) << path;
        EXPECT_EQ(&house->getColumns().front(), firstColumn) << path;
        EXPECT_EQ(house->getColumns().size(), 2u) << path;
        EXPECT_EQ(project.getParams(), changedParams()) << path;
        EXPECT_TRUE(project.canUndoHouse()) << path;
        EXPECT_TRUE(project.canUndoReports()) << path;
        EXPECT_TRUE(project.isModified()) << path;
        EXPECT_EQ(shell.newProjects, 0) << path;
        EXPECT_EQ(shell.projectPath, "previous.tvp") << path;
        EXPECT_EQ(shell.title, "previous.tvp") << path;
    }
    // Both undo steps of the house are still there, in their order.
    struct PlanEditorShown : logic_model::EditorServices {
        int currentEditorKind() const override { return logic_model::PlanEditor; }
    } planEditor;
    logic_model::installEditorServices(&planEditor);
    for (std::size_t columns : {3u, 4u}) {
        project.undo();
        EXPECT_EQ(project.getHouse()->getColumns().size(), columns);
    }
    EXPECT_FALSE(project.canUndoHouse());
    logic_model::installEditorServices(nullptr);
}

// A file that loads after a failed one replaces the project as usual.
TEST_F(ProjectFiles, OpenAfterAFailedOneLoadsTheFile) {
    archive_test::RecordingShell shell;
    const auto good = folder / "house.tvp";
    writeBytes(good, archiveText(ArchiveType::Binary));
    const auto textFile = folder / "notes.tvp";
    writeBytes(textFile, "просто текст");
    logic_model::Project& project = archive_test::projectWithColumns();
    project.getParams().basic.maxLogLength = 4321.0;
    project.saveHouseSnapshot();

    EXPECT_FALSE(logic_model::loadProjectFile(textFile.string()));
    EXPECT_EQ(project.getParams().basic.maxLogLength, 4321.0);
    EXPECT_TRUE(logic_model::loadProjectFile(good.string()));
    EXPECT_EQ(project.getParams(), changedParams());
    EXPECT_EQ(project.getHouse()->getColumns().size(), 1u);
    EXPECT_EQ(project.getHouse()->getParent(), &project);
    EXPECT_FALSE(project.canUndoHouse()) << "a loaded project starts without history";
    EXPECT_EQ(shell.newProjects, 1);
    EXPECT_EQ(shell.projectPath, good.string());
    EXPECT_EQ(shell.title, "house.tvp");
}

}  // namespace
