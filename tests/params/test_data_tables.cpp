// Data tables: nearest-key lookup of the sorted map and the step table, and the value correction through its pairs.
#include "support/StreamRoundTrip.h"

#include "PDU/CAdjustmentTable.h"
#include "PDU/CCorrectionTable.h"
#include "PDU/CSmartMap.h"
#include "PDU/CStepTable.h"
#include "PDU/SinCosLookup.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/CXMLENV2ObjStreamer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using streamroundtrip::readBinary;
using streamroundtrip::readXml;
using streamroundtrip::readXmlFile;
using streamroundtrip::writeBinary;
using streamroundtrip::writeXml;
using streamroundtrip::writeXmlFile;

// The rows are appended out of order and `sort` is not called here, so the lookup has to cope with
// unsorted input itself. Key 150 lies 50 away from both 100 and 200 and goes to 200, while 149
// goes to 100. Keys beyond the ends get the end entry: -5 gives 0, 250 gives 200.
TEST(SmartMap, findNearest_takesTheExactKey_elseTheNearer_tieToTheGreater_andClampsAtTheEnds)
{
    PDU::CSmartMap<std::int32_t, double> map;
    EXPECT_FALSE(map.findNearest(5).has_value());
    map.append(200, 2.0);
    map.append(0, 0.0);
    map.append(100, 1.0);
    struct SCase {
        std::int32_t key;
        std::int32_t found;
    };
    for (const SCase& c : {SCase{150, 200}, SCase{149, 100}, SCase{-5, 0}, SCase{250, 200}, SCase{100, 100},
                           SCase{151, 200}, SCase{50, 100}}) {
        const auto entry = map.findNearest(c.key);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->first, c.found) << "key " << c.key;
        // Every stored value is its key divided by 100, so this shows that key and value come from
        // the same entry.
        EXPECT_DOUBLE_EQ(entry->second, c.found / 100.0) << "key " << c.key;
    }
}

// With the key alone the order of the two tens would be open; the value decides, so 1.0 comes
// before 5.0 although it was appended later. `entries` is read directly, hence the explicit
// `sort`.
TEST(SmartMap, equalKeys_sortBySmallerValueFirst)
{
    PDU::CSmartMap<std::int32_t, double> map;
    map.append(10, 5.0);
    map.append(10, 1.0);
    map.sort();
    EXPECT_DOUBLE_EQ(map.entries().front().second, 1.0);
    EXPECT_EQ(map.findNearest(10)->first, 10);
}

// `findNearestStep` uses `step` as input and output: 150 goes in, the tie between 100 and 200 goes
// to the greater, and 200 comes back with its position 200 / 10 = 20.0. Before `prepare` the
// lookup is refused, and calling `prepare` twice must do no harm.
TEST(StepTable, answersOnlyAfterPrepare_andKeepsItsRows)
{
    PDU::CStepTable table;
    for (std::int32_t step : {200, 0, 100}) {
        table.addRow(step, step / 10.0);
    }
    std::int32_t step = 150;
    double position = -1.0;
    EXPECT_FALSE(table.findNearestStep(step, position));
    EXPECT_TRUE(table.prepare());
    EXPECT_TRUE(table.prepare());
    EXPECT_TRUE(table.findNearestStep(step, position));
    EXPECT_EQ(step, 200);
    EXPECT_DOUBLE_EQ(position, 20.0);
    // A table stored after its first use is not stored empty.
    EXPECT_EQ(table.getRows().size(), 3U);

    // Preparing does not make a table without rows answer, so callers have to check the result of
    // the lookup.
    PDU::CStepTable empty;
    empty.prepare();
    EXPECT_FALSE(empty.findNearestStep(step, position));
}

// Adds the pairs in the order given, without sorting or merging, so a test can also build tables
// with equal keys. The result is a `unique_ptr` because the correction takes over the table.
std::unique_ptr<PDU::CCorrectionTable> tableOf(std::initializer_list<std::pair<double, double>> pairs)
{
    auto table = std::make_unique<PDU::CCorrectionTable>("SWC_TTA_0_AngleSector", 1);
    for (const auto& [wanted, setting] : pairs) {
        table->addPair(wanted, setting);
    }
    return table;
}

// Between pairs the result is linear: 15 lies halfway from 10 to 20, so it gives 20 + 0.5 * 20 =
// 30. Outside, the end segment goes on with its own slope: 25 gives 40 + 5 * 2 = 50, and -5 gives
// 10 - 5 * 1 = 5.
TEST(ValueCorrection, interpolatesThroughThePairs_andExtendsTheEndSegments)
{
    PDU::CValueCorrection correction(tableOf({{0, 10}, {10, 20}, {20, 40}}));
    struct SCase {
        double x;
        double expected;
    };
    for (const SCase& c :
         {SCase{5, 15}, SCase{15, 30}, SCase{25, 50}, SCase{-5, 5}, SCase{10, 20}, SCase{0, 10}, SCase{20, 40}}) {
        EXPECT_DOUBLE_EQ(correction.correct(c.x), c.expected) << "x " << c.x;
    }
}

TEST(ValueCorrection, degenerateTables_neverDivideByZero_orReadOutsideThePairs)
{
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{0, 10}, {10, 10}, {20, 40}})).correct(5), 10.0);
    // Both pairs have key 5, so the segment has no width and no slope; the first pair's setting is
    // the answer.
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{5, 10}, {5, 30}})).correct(7), 10.0);
    // One pair makes no segment, and the result is 0.0 just as for a table without pairs, not the
    // pair's own setting.
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{5, 10}})).correct(7), 0.0);
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(std::make_unique<PDU::CCorrectionTable>("X", 1)).correct(7), 0.0);
    // The slope is 2, so 2 gives 10 - 3 * 2 = 4 and -2 gives 10 - 7 * 2 = -4: the extension may
    // change sign and is not clamped.
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{5, 10}, {10, 20}})).correct(2), 4.0);
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{5, 10}, {10, 20}})).correct(-2), -4.0);
}

// The caller owns what `create` returns, hence the `unique_ptr`. A class name this factory does
// not know gives a null pointer.
TEST(CorrectionTableFactory, createsOnlyPairs)
{
    std::unique_ptr<SERI::IComplexType> pair(PDU::CObjectFactory::getInstance().create("KeyValuePair"));
    ASSERT_NE(pair, nullptr);
    EXPECT_STREQ(pair->getClassName(), "KeyValuePair");
    EXPECT_EQ(PDU::CObjectFactory::getInstance().create("CStepTable"), nullptr);
}

// Sine and cosine are integers scaled by 1024, so 30 degrees gives 512. The numbers are those of
// the table, not a freshly rounded sine: 46 degrees gives 736, though 1024 * sin(46) is about
// 736.6.
TEST(SinCosLookup, answersTheTableValuesInEveryQuarter_andForAnglesOutsideATurn)
{
    struct SCase {
        std::int16_t angle;
        std::int16_t sine;
        std::int16_t cosine;
    };
    // The last two angles are the limits of `int16_t`: 32767 is 91 turns plus 7 degrees, and
    // -32768 is the same direction as -8 degrees.
    const SCase cases[] = {
        {0, 0, 1024},     {90, 1024, 0},     {180, 0, -1024},    {270, -1024, 0},      {30, 512, 887},
        {120, 887, -512}, {210, -512, -887}, {300, -887, 512},   {-30, -512, 887},     {330, -512, 887},
        {390, 512, 887},  {1, 18, 1024},     {46, 736, 711},     {360, 0, 1024},       {-90, -1024, 0},
        {450, 1024, 0},   {-360, 0, 1024},   {32767, 125, 1016}, {-32768, -143, 1014},
    };
    for (const SCase& c : cases) {
        // No expected result is 99, so an output that the lookup leaves unwritten fails the
        // comparison.
        std::int16_t sine = 99;
        std::int16_t cosine = 99;
        PDU::lookupSinCos(c.angle, &sine, &cosine);
        EXPECT_EQ(sine, c.sine) << "angle " << c.angle;
        EXPECT_EQ(cosine, c.cosine) << "angle " << c.angle;
    }
    std::int16_t sine = 0;
    // A caller that needs only the sine may pass null for the cosine.
    PDU::lookupSinCos(30, &sine, nullptr);
    EXPECT_EQ(sine, 512);
}

// The stored forms of the tables, each written and read back in the three encodings.
class TableStoredForm : public testing::Test {
protected:
    struct SEncoding {
        const char* name;
        std::function<std::string(SERI::IComplexType&)> write;
        std::function<std::int32_t(const std::string&, SERI::IComplexType&)> read;
    };

    // The readers create table rows from their stored class names, so these classes must be
    // registered before a test reads anything. The registry is global to the program, and the
    // `hasCreator` check leaves a class alone that is registered already.
    static void SetUpTestSuite()
    {
        const SERI::CGlobalFactory::CRegistration types[] = {
            {"CStepTable", &SERI::createInstance<PDU::CStepTable>},
            {"CStepTableRow", &SERI::createInstance<PDU::CStepTableRow>},
            {"CAdjustmentTable", &SERI::createInstance<PDU::CAdjustmentTable>},
            {"CAdjustmentTableEntry", &SERI::createInstance<PDU::CAdjustmentTableEntry>},
        };
        for (const auto& type : types) {
            if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
                SERI::CGlobalFactory::registerType(type.className, type.creator);
            }
        }
    }

    static std::vector<SEncoding> encodings()
    {
        return {
            {"binary", writeBinary, readBinary}, {"xml", writeXml, readXml}, {"xml file", writeXmlFile, readXmlFile}};
    }
};

// The table is prepared and searched before it is written, so the test would notice if either of
// these changed or emptied the stored rows.
TEST_F(TableStoredForm, stepTable_roundTripsItsRows_evenAfterItWasPrepared)
{
    for (const SEncoding& encoding : encodings()) {
        SCOPED_TRACE(encoding.name);
        PDU::CStepTable written;
        written.addRow(200, 2.5);
        written.addRow(0, -1.25);
        written.addRow(100, 1.0);
        std::int32_t step = 149;
        double position = 0.0;
        ASSERT_TRUE(written.prepare());
        ASSERT_TRUE(written.findNearestStep(step, position));

        const std::string stored = encoding.write(written);
        PDU::CStepTable read;
        ASSERT_EQ(encoding.read(stored, read), SERI::kStateGood) << stored;
        ASSERT_EQ(read.getRows().size(), 3U) << stored;
        // Stored order is table order, not the map's.
        EXPECT_EQ(read.getRows()[0]->getStep(), 200);
        EXPECT_DOUBLE_EQ(read.getRows()[1]->getPositionMm(), -1.25);
        EXPECT_TRUE(read.prepare());
        // The lookup in the written table replaced `step` with 100, so it has to be set again for
        // the second search.
        step = 149;
        EXPECT_TRUE(read.findNearestStep(step, position));
        EXPECT_EQ(step, 100);
        EXPECT_DOUBLE_EQ(position, 1.0);
    }
}

// A resolution of 0 is stored as 0 but read back as null, while 8 comes back as 8. Callers
// therefore check `isNull` before they use the value.
TEST_F(TableStoredForm, adjustmentTable_roundTripsLimitsAndEntries_andResolutionZeroStaysNone)
{
    for (const SEncoding& encoding : encodings()) {
        SCOPED_TRACE(encoding.name);
        for (const std::int32_t resolution : {0, 8}) {
            PDU::CAdjustmentTable written;
            written.setResolution(resolution);
            written.setLimits(-20, 300);
            written.addEntry(0, 10, 12);
            written.addEntry(1, 20, -3);

            const std::string stored = encoding.write(written);
            PDU::CAdjustmentTable read;
            // Starting from 77 proves that reading a stored 0 really resets the field rather than
            // leaving it as it was.
            read.setResolution(77);
            ASSERT_EQ(encoding.read(stored, read), SERI::kStateGood) << stored;
            EXPECT_EQ(read.getResolution().isNull(), resolution == 0);
            if (resolution != 0) {
                EXPECT_EQ(read.getResolution().m_value, resolution);
            }
            EXPECT_EQ(read.getMin(), -20);
            EXPECT_EQ(read.getMax(), 300);
            ASSERT_EQ(read.getEntries().size(), 2U);
            EXPECT_EQ(read.getEntries()[1]->getIndex(), 1);
            EXPECT_EQ(read.getEntries()[1]->getInValue(), 20);
            EXPECT_EQ(read.getEntries()[1]->getOutValue(), -3);
            // Written again, a null resolution is a 0 once more.
            EXPECT_EQ(encoding.write(read), stored);
        }
    }
}

// The foreign entry is of a registered class, so the reader can create it; the table itself has to
// reject it by type. The row after it, with step 7, must still be read.
TEST_F(TableStoredForm, stepTable_keepsOnlyItsRows_whenTheStreamHoldsAnotherClass)
{
    const std::string stored =
        "<root>\r\n<CStepTable ID=\"1\" VERSION=\"0\"><Table>"
        "<Element v=\"CAdjustmentTableEntry\"><Index>0 </Index><InValue>1 </InValue>"
        "<OutValue>2 </OutValue></Element>"
        "<Element v=\"CStepTableRow\"><Step>7 </Step><PositionMm>0.7 </PositionMm></Element>"
        "</Table></CStepTable>\r\n</root>\r\n";
    PDU::CStepTable read;
    readXmlFile(stored, read);
    ASSERT_EQ(read.getRows().size(), 1U);
    EXPECT_EQ(read.getRows()[0]->getStep(), 7);
}

}  // namespace
