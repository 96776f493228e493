// Loading a project of 10,000 columns with the program's checked readers and
// with Boost's readers alone, both reading the text in place: the checks should
// cost well under a third more.
#include "model/core/project.h"
#include "model/testing/generated_house.h"
#include "model/walls/column.h"
#include "model/io/model_objects.h"
#include "model/io/model_stream.h"
#include "platform/serialization/text_view_stream.h"

#include <benchmark/benchmark.h>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>

#include <sstream>
#include <string>

namespace {

using logic_model::ProjectSingleton;

// Also the figure that the "columns" counters of both loaders are to be compared with: a lower one
// means that columns were lost on the way.
constexpr int kColumns = 10000;

// Columns on a grid, spread over a few user profiles.
std::string projectArchive(ArchiveType::ArchiveTypeEnum type) {
    // The project is a singleton shared by the whole process, so it is started anew first, or the
    // objects of an earlier load would go into the archive too.
    ProjectSingleton::Instance().newProject();
    logic_model::House& house = *ProjectSingleton::Instance().getHouse();
    model_testing::placeColumns(house, model_testing::ColumnGrid{kColumns, 100, 600.0, 2700.0, 4});
    std::ostringstream out;
    writeModel(out, type, ModelType::Project);
    ProjectSingleton::Instance().newProject();
    return out.str();
}

// The first call builds both archives, whichever type it asks for, and later calls hand out the
// same strings. Building them replaces the singleton's project, so the callers fetch their archive
// before the timed loop.
const std::string& archiveOf(ArchiveType::ArchiveTypeEnum type) {
    static const std::string xml = projectArchive(ArchiveType::Xml);
    static const std::string text = projectArchive(ArchiveType::Text);
    return type == ArchiveType::Xml ? xml : text;
}

void checkedLoad(benchmark::State& state, ArchiveType::ArchiveTypeEnum type) {
    const std::string& archive = archiveOf(type);
    for (auto _ : state) {
        if (!readModelText(archive, type, ModelType::Project)) {
            state.SkipWithError("the project did not load");
            break;
        }
    }
    state.counters["columns"] = static_cast<double>(ProjectSingleton::Instance().getHouse()->getColumns().size());
}

// Goes around readModelText, so it has to link the exported classes itself before the first
// archive is read. Stream and reader are made anew in each pass, because a Boost reader takes the
// archive's header in its constructor and tracks the objects of one archive only.
template <class BoostArchive>
void boostLoad(benchmark::State& state, ArchiveType::ArchiveTypeEnum type, unsigned flags) {
    const std::string& archive = archiveOf(type);
    archive_detail::linkExportedClasses();
    for (auto _ : state) {
        archive_detail::TextViewStream in(archive);
        BoostArchive ar(in, flags);
        archive_detail::loadModelObject(ar, ModelType::Project);
    }
    state.counters["columns"] = static_cast<double>(ProjectSingleton::Instance().getHouse()->getColumns().size());
}

void BM_XmlProjectChecked(benchmark::State& state) { checkedLoad(state, ArchiveType::Xml); }
void BM_XmlProjectUnchecked(benchmark::State& state) {
    // Without this flag Boost compares each end tag with the name it expects, and the baseline
    // would contain a check of its own.
    boostLoad<boost::archive::xml_iarchive>(state, ArchiveType::Xml, boost::archive::no_xml_tag_checking);
}
void BM_TextProjectChecked(benchmark::State& state) { checkedLoad(state, ArchiveType::Text); }
void BM_TextProjectUnchecked(benchmark::State& state) {
    boostLoad<boost::archive::text_iarchive>(state, ArchiveType::Text, 0);
}

BENCHMARK(BM_XmlProjectChecked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlProjectUnchecked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextProjectChecked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextProjectUnchecked)->Unit(benchmark::kMillisecond);

}  // namespace
