/*
 * Replays one sequence of dxflib calls into dxflib's own file writer and into the in-memory
 * writer, and requires the two texts to match byte for byte. The helper reads the reference file
 * back from the temporary folder, then repeats the calls with a fresh DL_Dxf for the memory side.
 * A list of difficult reals and a few boundary integers and group codes feed the comparison for
 * three format versions. A second test covers saving to disk, both the exact bytes and the
 * failures.
 */
#include <gtest/gtest.h>

#include <dl_dxf.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "report/output/dxf_memory_writer.h"

namespace {

using logic_model::report::cad::DxfMemoryWriter;

// The same calls on dxflib's own file writer and on the memory writer.
template <class Calls>
void expectTheSameTextAsDxflib(DL_Codes::version version, Calls&& calls)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_dxflib_reference.dxf";
    {
        // The block ends the reference writer's life before the file is read, so nothing is still
        // waiting in its buffer.
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> reference(dxf.out(file.c_str(), version));
        ASSERT_TRUE(reference);
        calls(dxf, *reference);
        reference->close();
    }
    std::ifstream in(file, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);

    // DL_Dxf keeps the version handed to out(), and its write methods depend on it. The file is
    // therefore opened and closed once more just to put this object in the same state as the first
    // one.
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> opened(dxf.out(file.c_str(), version));
    ASSERT_TRUE(opened);
    opened->close();
    std::filesystem::remove(file);
    DxfMemoryWriter memory(version);
    calls(dxf, memory);
    EXPECT_EQ(memory.text(), expected);
}

// Reals where printf's rounding and the cut zeros are easy to get wrong:
// ties at the last decimal, values just under a carry, huge and tiny ones.
std::vector<double> awkwardReals()
{
    // 2^-17 is exactly 0.00000762939453125, 17 decimals ending in 5, which makes it a true tie
    // when 16 decimals are kept.
    std::vector<double> reals = {0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 0.125, 10.0, 100.25, 297.0, -2.5e-7,
                                 1.0 / 3.0, 2.0 / 3.0, 9.99999999999999999, 0.99999999999999994, 1e-17, 5e-17,
                                 std::ldexp(1.0, -17), std::ldexp(3.0, -17), std::ldexp(1.0, -20), 1e15, 1e22,
                                 123456789.123456789, -98765.4321, M_PI, std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::denorm_min(), 1.7976931348623157e100,
                                 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
    // Drawing coordinates as the pages make them: hundredths of a
    // millimetre divided down, and arbitrary bits.
    std::mt19937_64 draw(67);
    // Dividing by 100 gives values up to 100000.00 either way; dividing by 1000 and adding 0.2
    // gives sums that are rarely exact in binary.
    std::uniform_int_distribution<long> hundredths(-10000000, 10000000);
    std::uniform_real_distribution<double> anything(-1e6, 1e6);
    for (int i = 0; i < 2000; ++i) {
        reals.push_back(static_cast<double>(hundredths(draw)) / 100.0);
        reals.push_back(static_cast<double>(hundredths(draw)) / 1000.0 + 0.2);
        reals.push_back(anything(draw));
    }
    return reals;
}

TEST(DxfMemoryWriter, WritesEveryValueAsDxflibsOwnWriter)
{
    for (DL_Codes::version version : {DL_Codes::AC1009, DL_Codes::AC1009_MIN, DL_Codes::AC1015}) {
        SCOPED_TRACE(static_cast<int>(version));
        expectTheSameTextAsDxflib(version, [](DL_Dxf& dxf, DL_WriterA& dw) {
            dxf.writeHeader(dw);
            dw.sectionEnd();
            // The codes stand on both sides of 9/10 and 99/100, because short codes are padded on
            // the left and the padding changes there.
            for (int gc : {-1, 0, 5, 9, 10, 40, 99, 100, 330, 1071})
                dw.dxfString(gc, "ANSI_1251");
            // The smallest int is written as a subtraction because 2147483648 alone does not fit
            // an int.
            for (int value : {0, 7, -1, 65535, -2147483647 - 1, 2147483647})
                dw.dxfInt(70, value);
            for (int value : {0, 0x30, 0xFFFF, -1, 0x7ABCDEF0})
                dw.dxfHex(5, value);
            dw.dxfString(1, std::string("текст \\U+2713"));
            dw.dxfString(3, "");
            int gc = 0;
            for (double value : awkwardReals())
                dw.dxfReal(gc++ % 3 == 0 ? 10 : 40, value);
            dw.sectionEntities();
            dxf.writeVertex(dw, DL_VertexData(12.3456789, -0.000001, 0.0, 0.0));
            dxf.writePolylineEnd(dw);
            DL_Attributes attributes("0", 256, -1, "BYLAYER", 1.0);
            dxf.writeText(dw, DL_TextData(1.5, 2.25, 0.0, 0.0, 0.0, 0.0, 3.5, 1.0, 0, 0, 0, "Лист", "ARIAL", 0.3),
                          attributes);
            dw.sectionEnd();
            dw.dxfEOF();
        });
    }
}

TEST(DxfMemoryWriter, SavesTheTextWholeOrReportsItCouldNot)
{
    DxfMemoryWriter writer(DL_Codes::AC1009);
    writer.dxfString(0, "EOF");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_memory_writer.dxf";
    ASSERT_TRUE(writer.saveTo(file.string()));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "  0\nEOF\n");
    std::filesystem::remove(file);
    EXPECT_FALSE(writer.saveTo("/nonexistent-folder/drawing.dxf"));
    // A device that takes nothing: the write fails, not silently.
    if (std::filesystem::exists("/dev/full")) {
        // Opening /dev/full succeeds and the error appears only when data is flushed, so checking
        // the open alone would not pass here.
        EXPECT_FALSE(writer.saveTo("/dev/full"));
    }
}

}  // namespace
