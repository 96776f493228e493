/*
 * Walks the house's walls, courses and logs and appends a text line for each log over the stock
 * length, leaving lines already in the list untouched.
 */
#include "model/walls/long_bars_list.h"

#include "model/core/house.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {
constexpr double kStockLength = 6000.0;
}  // namespace

void listLongBars(const House& house, std::vector<std::string>& lines)
{
    // The heading is added even when no log qualifies. Its text repeats the limit, so both must
    // change together.
    lines.push_back("Бруски превышающие длину в 6м.: \n");
    for (const Wall* wall : house.getWalls()) {
        for (const BeamsRow& course : wall->getRows()) {
            for (const Beam& log : course.getBeamsConst()) {
                // The program has always begun this line with a Latin C.
                if (log.getLength() > kStockLength)
                    lines.push_back("Cтена " + wall->getName() + " брусок " + log.getLabel());
            }
        }
    }
}

}  // namespace logic_model
