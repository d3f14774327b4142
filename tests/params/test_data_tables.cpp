// Data tables: nearest-key lookup of the sorted map and the step table, and the value correction through its pairs.
#include "PDU/CCorrectionTable.h"
#include "PDU/CSmartMap.h"
#include "PDU/CStepTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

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
        EXPECT_DOUBLE_EQ(entry->second, c.found / 100.0) << "key " << c.key;
    }
}

TEST(SmartMap, equalKeys_sortBySmallerValueFirst)
{
    PDU::CSmartMap<std::int32_t, double> map;
    map.append(10, 5.0);
    map.append(10, 1.0);
    map.sort();
    EXPECT_DOUBLE_EQ(map.entries().front().second, 1.0);
    EXPECT_EQ(map.findNearest(10)->first, 10);
}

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

    PDU::CStepTable empty;
    empty.prepare();
    EXPECT_FALSE(empty.findNearestStep(step, position));
}

std::unique_ptr<PDU::CCorrectionTable> tableOf(std::initializer_list<std::pair<double, double>> pairs)
{
    auto table = std::make_unique<PDU::CCorrectionTable>("SWC_TTA_0_AngleSector", 1);
    for (const auto& [wanted, setting] : pairs) {
        table->addPair(wanted, setting);
    }
    return table;
}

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
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{5, 10}, {5, 30}})).correct(7), 10.0);
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{5, 10}})).correct(7), 0.0);
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(std::make_unique<PDU::CCorrectionTable>("X", 1)).correct(7), 0.0);
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{5, 10}, {10, 20}})).correct(2), 4.0);
    EXPECT_DOUBLE_EQ(PDU::CValueCorrection(tableOf({{5, 10}, {10, 20}})).correct(-2), -4.0);
}

TEST(CorrectionTableFactory, createsOnlyPairs)
{
    std::unique_ptr<SERI::IComplexType> pair(PDU::CObjectFactory::getInstance().create("KeyValuePair"));
    ASSERT_NE(pair, nullptr);
    EXPECT_STREQ(pair->getClassName(), "KeyValuePair");
    EXPECT_EQ(PDU::CObjectFactory::getInstance().create("CStepTable"), nullptr);
}

}  // namespace
