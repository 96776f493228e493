#include "report/cutting/notched_parts_order.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/walls/beam.h"
#include "model/walls/notch_request.h"

namespace {

using namespace logic_model;
using namespace logic_model::report;

// A 3000 log with bowls at the named ends: "P" plain, "S" start, "E" end,
// "B" both; "EE" two bowls near the end.
std::unique_ptr<Beam> makeLog(const std::string& ends)
{
    auto log = std::make_unique<Beam>();
    log->setLength(3000);
    auto bowl = [&](double position) {
        NotchRequest request;
        request.position = position;
        request.width = 220;
        request.depth = 85;
        EXPECT_TRUE(log->addDish(request)) << position;
    };
    if (ends == "S" || ends == "B")
        bowl(0);
    if (ends == "E" || ends == "B")
        bowl(3000);
    if (ends == "EE") {
        bowl(2999.4);
        bowl(1500);
    }
    return log;
}

struct OrderCase {
    std::vector<std::string> bar;       // classes in cutting order
    std::vector<int> order;             // indices into bar
    std::vector<int> turned;            // indices, in turning order
};

template <typename T>
std::string joined(const std::vector<T>& items, const char* separator)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out << (i ? separator : "") << items[i];
    return out.str();
}

// The case named by its bar, e.g. "P_E_S".
std::string barName(const ::testing::TestParamInfo<OrderCase>& info) { return joined(info.param.bar, "_"); }

// Test lists and failures show the case itself, the same in every build,
// not the bytes of its vectors.
void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << "bar " << joined(c.bar, " ") << ", order " << joined(c.order, " ") << ", turned "
         << (c.turned.empty() ? "none" : joined(c.turned, " "));
}

class NotchedOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NotchedOrder, BringsBowlsTogether)
{
    std::vector<std::unique_ptr<Beam>> logs;
    CuttingPartList bar;
    for (const std::string& ends : GetParam().bar) {
        logs.push_back(makeLog(ends));
        bar.push_back(logs.back().get());
    }
    CuttingResults results{{CuttingMap{6000, 0, 10, false, {CuttingBar{6000, 0, 0, bar}}}}};
    CuttingPartList reversed;
    orderNotchedParts(results, reversed);

    CuttingPartList expected;
    for (int index : GetParam().order)
        expected.push_back(logs[static_cast<std::size_t>(index)].get());
    EXPECT_EQ(results[0][0].bars[0].parts, expected);
    CuttingPartList expectedTurned;
    for (int index : GetParam().turned)
        expectedTurned.push_back(logs[static_cast<std::size_t>(index)].get());
    EXPECT_EQ(reversed, expectedTurned);
    for (std::size_t i = 0; i < logs.size(); ++i)
        EXPECT_EQ(logs[i]->isReversed(), std::count(GetParam().turned.begin(), GetParam().turned.end(), int(i)) > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, NotchedOrder,
    ::testing::Values(OrderCase{{"P", "E", "S"}, {1, 2, 0}, {}},      // the end log goes first, as it is
                      OrderCase{{"S", "S"}, {0, 1}, {0}},            // even: the first start log turned
                      OrderCase{{"E", "E"}, {0, 1}, {1}},            // no start log left: the end log turned
                      OrderCase{{"S", "S", "S"}, {0, 1, 2}, {1}},    // odd: start, turned start, start
                      OrderCase{{"P", "S", "B"}, {2, 1, 0}, {}},     // logs notched at both ends first
                      OrderCase{{"P", "EE", "S"}, {1, 2, 0}, {}},    // two bowls at one end count once
                      OrderCase{{"P", "P"}, {0, 1}, {}}),
    barName);

}  // namespace
