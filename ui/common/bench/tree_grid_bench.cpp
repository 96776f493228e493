// The tree-grid under the dialogs' largest lists: filling and expanding
// every branch of 10,000 rows (groups of ten), and the re-read of every row
// that follows each committed edit of a property list of 1,000 bound rows.
#include <benchmark/benchmark.h>

#include "ui/common/property_list_ctrl.h"

namespace {

// With a header and nine children to each group, 1000 groups make the 10,000 rows.
constexpr int kGroups = 1000;
constexpr int kChildren = 9;

// The fields get their full size before the first bind, because the items hold pointers into the
// vector; growing it later would leave them dangling. For the same reason the vector must stay
// alive while the tree is used.
void fillTree(gui::PropertyItemTree& tree, std::vector<int>& fields) {
    fields.assign(kGroups * (kChildren + 1), 0);
    int next = 0;
    for (int g = 0; g < kGroups; ++g) {
        auto group = std::make_shared<gui::IntListItemData>();
        group->setName("Группа");
        group->bind(&fields[next++]);
        auto* node = tree.add(nullptr, group);
        for (int c = 0; c < kChildren; ++c) {
            auto item = std::make_shared<gui::IntListItemData>();
            item->setName("Параметр");
            item->bind(&fields[next++]);
            tree.add(node, item);
        }
    }
}

void BM_TreeGridFillAndExpandAll10000(benchmark::State& state) {
    gui::PropertyItemTree tree;
    std::vector<int> fields;
    fillTree(tree, fields);
    for (auto _ : state) {
        // A new list on each pass makes every expansion start from the freshly filled state. The
        // tree is built once, outside the timed loop.
        gui::PropertyListCtrl list;
        list.fill(tree);
        // Goes from the bottom up because expanding a line inserts rows below it, which leaves the
        // lines still to be visited at their old indexes.
        for (int line = list.lineCount() - 1; line >= 0; --line)
            list.expand(list.rowAt(line), line);
        benchmark::DoNotOptimize(list.lineCount());
    }
    // Counts rows, not passes: each iteration adds 1000 * 10.
    state.SetItemsProcessed(state.iterations() * kGroups * (kChildren + 1));
}
BENCHMARK(BM_TreeGridFillAndExpandAll10000)->Unit(benchmark::kMillisecond);

void BM_PropertyListEditOver1000Rows(benchmark::State& state) {
    gui::PropertyItemTree tree;
    std::vector<int> fields(1000, 5);
    for (int& field : fields) {
        auto item = std::make_shared<gui::IntListItemData>();
        item->setName("Параметр");
        item->bind(&field);
        tree.add(nullptr, item);
    }
    gui::PropertyListCtrl list;
    list.fill(tree);
    int value = 0;
    for (auto _ : state) {
        list.editSubItem(500, 1);
        // Commits the edit opened just above. The number changes on each pass, running up to 999
        // and then back to 0, so no commit repeats the one before it.
        list.endEdit(std::to_string(++value % 1000));
        benchmark::DoNotOptimize(fields[500]);
    }
}
BENCHMARK(BM_PropertyListEditOver1000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
