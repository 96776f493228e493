/*
 * Builds sections of the machine's job file and streams them straight to the caller. Each writer
 * puts out its keys in a fixed order and ends with a blank line, so sections can simply follow one
 * another. Order texts are converted to code page 1251 on the way out, and the stock's size keys
 * go through plainNumber.
 */
#include "report/output/ncm/ncm_sections.h"

#include <locale>
#include <sstream>

#include "geometry/values/number_text.h"
#include "report/output/cp1251.h"

namespace logic_model {
namespace ncm {

// Formats in a stream of its own, so neither the global locale nor the caller's precision reaches
// the result: 1234.5678 gives 1234.57 and 6000.0 gives 6000.
std::string plainNumber(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

void writeHeader(std::string orderName, std::string orderInfo, std::ostream& out)
{
    out << "[Format0]" << kLineEnd
        << "Auftrag=" << report::utf8ToCp1251(orderName) << kLineEnd
        << "AuftrInfo=" << report::utf8ToCp1251(orderInfo) << kLineEnd
        << "Bearbeiter=" << kLineEnd
        << "LieferTermin=" << kLineEnd
        << "OptStat=1" << kLineEnd
        << "BuchStat=0" << kLineEnd
        << "NCFile=" << kLineEnd
        << "MindRestlange=0.0" << kLineEnd
        << "maxAbfalllange=0.0" << kLineEnd
        << "verwRestlange=0.0" << kLineEnd
        << "Sageblattstarke=7.0" << kLineEnd
        << kLineEnd;
}

void writeShortHeader(std::string orderName, std::ostream& out)
{
    out << "[Format0]" << kLineEnd
        << "Auftrag=" << report::utf8ToCp1251(orderName) << kLineEnd
        << "AuftrInfo=" << kLineEnd
        << "Bearbeiter=" << kLineEnd
        << "AblRichtung_li=1" << kLineEnd
        << kLineEnd;
}

// Height comes before width in the parameters, while the Text line puts width first. Both are
// doubles, so swapped arguments would compile and give a section turned on its side.
void writeStock(int number, double height, double width, double length, std::ostream& out)
{
    using View2D::Service::numberToString;
    out << "[Stange]" << kLineEnd
        << "StgStatus=0" << kLineEnd
        << "StgNummer=" << number << kLineEnd
        << "Text=" << numberToString(width, 1) << "x" << numberToString(height, 1) << "x"
        << numberToString(length, 0) << kLineEnd
        << "Prioritat=1" << kLineEnd
        << "Typennummer=" << kLineEnd
        << "StgSollstuck=1" << kLineEnd
        << "StgIststuck=0" << kLineEnd
        << "Vorhstuck=1000" << kLineEnd
        << "StgBreite=" << plainNumber(width) << kLineEnd
        << "StgHohe=" << plainNumber(height) << kLineEnd
        << "StgLange=" << plainNumber(length) << kLineEnd
        << "Teile=" << kLineEnd
        << kLineEnd;
}

}  // namespace ncm
}  // namespace logic_model
