// Tri-state propagation over 10,000 items (100 groups of 99 reports under
// one root): a click on the root reaches every item, a click on one report
// updates its group and the root.
#include <benchmark/benchmark.h>

#include "ui/common/tri_state_tree.h"

namespace {

using gui::TriStateTree;

constexpr int kGroups = 100;
constexpr int kReportsPerGroup = 99;

TriStateTree makeTree(TriStateTree::Item& root, TriStateTree::Item& leaf) {
    TriStateTree tree;
    root = tree.insertItem("root");
    for (int g = 0; g < kGroups; ++g) {
        const TriStateTree::Item group = tree.insertItem("group", root);
        for (int r = 0; r < kReportsPerGroup; ++r)
            leaf = tree.insertItem("report", group);
    }
    return tree;
}

void BM_TriStateClickOnRoot10000Items(benchmark::State& state) {
    TriStateTree::Item root = 0;
    TriStateTree::Item leaf = 0;
    TriStateTree tree = makeTree(root, leaf);
    for (auto _ : state) {
        tree.click(root, false);
        benchmark::DoNotOptimize(tree.takeChanged());
    }
    state.counters["items"] = static_cast<double>(tree.items().size());
}
BENCHMARK(BM_TriStateClickOnRoot10000Items)->Unit(benchmark::kMillisecond);

void BM_TriStateClickOnOneReport(benchmark::State& state) {
    TriStateTree::Item root = 0;
    TriStateTree::Item leaf = 0;
    TriStateTree tree = makeTree(root, leaf);
    for (auto _ : state) {
        tree.click(leaf, false);
        benchmark::DoNotOptimize(tree.takeChanged());
    }
}
BENCHMARK(BM_TriStateClickOnOneReport)->Unit(benchmark::kMicrosecond);

}  // namespace
