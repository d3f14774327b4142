// The stitch data of a design: compact records, layer lookup past 255 layers, the reservation, the stored form
// (layers only) and the counted life.
#include "support/CConsoleTraceTest.h"
#include "support/StreamRoundTrip.h"

#include "EBYI/CEBYStitchFactory.h"
#include "EBYI/CEBYStitches.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/ISerializable.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

using EBYI::CEBYStitches;
using CStitch = CEBYStitches::CStitch;
using CLayer = CEBYStitches::CLayer;

// The trace read by takeTrace() and the list behind assertions() come from the base class; the
// tests here only provoke the lines and compare them.
class EbyStitches : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // Error lines still pass at this level, as the tests below look for them, while a valid
        // access has to leave the trace empty.
        TCSI::Channel::EBYI.setCurrentLevel(TCSI::kWarning);
    }

    // `layerCount` layers of two stitches each (the second ends the layer),
    // every stitch stored with its true layer index (clamped to 255).
    static void fillLayers(CEBYStitches& stitches, std::int32_t layerCount)
    {
        for (std::int32_t layer = 0; layer < layerCount; ++layer) {
            stitches.addStitch(CStitch(layer, 0.0, CEBYStitches::kStitch, layer));
            stitches.addStitch(CStitch(layer, 1.0, CEBYStitches::kEndOfLayer, layer));
            // Ranges are inclusive and counted from the start of the object, so layer 17 gets
            // stitches 34 to 35. They match the records only if the object held no stitches and no
            // layers before the call.
            CLayer description;
            description.setStitchIdxFirst(2 * layer);
            description.setStitchIdxLast(2 * layer + 1);
            stitches.addLayer(description);
        }
    }
};

// Counts its own deletion, so a test sees when the last release went.
class CCountedStitches : public CEBYStitches {
public:
    explicit CCountedStitches(std::int32_t& deleted) : m_deleted(deleted) {}
    // The counter belongs to the test and must outlive the object, because the destructor still
    // writes to it.
    ~CCountedStitches() override { ++m_deleted; }

private:
    std::int32_t& m_deleted;
};

TEST_F(EbyStitches, aRecordTruncatesItsCoordinatesAndClampsItsLayerIndex)
{
    struct SCase {
        double x;
        double y;
        std::int32_t layer;
        std::int16_t storedX;
        std::int16_t storedY;
        std::uint8_t storedLayer;
    };
    // Coordinates are cut towards zero, so -3.7 is stored as -3 and not as -4. 40000 does not fit
    // a signed 16-bit number and becomes 40000 - 65536 = -25536. 1e12 is treated like NaN: its low
    // 16 bits would give 4096, yet 0 is expected.
    const SCase cases[] = {
        {12.9, -3.7, 3, 12, -3, 3},
        {-0.9, 0.9, 254, 0, 0, 254},
        {100.0, 200.0, 255, 100, 200, 255},
        {0.0, 0.0, 300, 0, 0, 255},
        // Only the low 16 bits of the whole number are kept.
        {40000.0, -40000.0, 0, -25536, 25536, 0},
        // No whole number at all: nothing to keep.
        {std::numeric_limits<double>::quiet_NaN(), 1e12, 0, 0, 0, 0},
    };
    // Two 16-bit coordinates leave two bytes for the kind and the layer index, which is why the
    // index cannot go past 255.
    static_assert(sizeof(CStitch) == 6);
    for (const SCase& c : cases) {
        const CStitch stitch(c.x, c.y, CEBYStitches::kJump, c.layer);
        EXPECT_EQ(stitch.getX(), c.storedX) << c.x;
        EXPECT_EQ(stitch.getY(), c.storedY) << c.y;
        EXPECT_EQ(stitch.getLayerIndex(), c.storedLayer) << c.layer;
        EXPECT_EQ(stitch.getKind(), CEBYStitches::kJump);
    }
}

TEST_F(EbyStitches, theLayerOfAStitchStoredAs255ComesFromTheLayerRanges)
{
    struct SCase {
        const char* what;
        std::int32_t layerCount;
        // The stitch asked for, and whether its layer's range is removed first.
        std::size_t stitch;
        bool rangeMissing;
        std::size_t expected;
    };
    // A stored 255 may stand for layer 255 or for a later one. Stitch 561 belongs to layer 280 but
    // is stored with 255, so only the range 560 to 561 leads back to 280. If no range fits, the
    // answer is the layer count, here 300, which is one past the last valid index; a caller has to
    // check for it before passing it to getLayer().
    const SCase cases[] = {
        {"below 255: the stored index", 300, 2 * 17, false, 17},
        {"more than 255 layers: the range that holds it", 300, 2 * 280 + 1, false, 280},
        {"index 254 of 255 layers: the stored index", 255, 2 * 254, false, 254},
        {"no range holds it: the layer count", 300, 2 * 280, true, 300},
    };
    for (const SCase& c : cases) {
        CEBYStitches stitches;
        fillLayers(stitches, c.layerCount);
        if (c.rangeMissing) {
            // getLayer() hands out the stored layer itself, so these writes move its range to
            // where no stitch index can fall. The layer count stays at 300.
            stitches.getLayer(280).setStitchIdxFirst(-10);
            stitches.getLayer(280).setStitchIdxLast(-10);
        }
        EXPECT_EQ(stitches.getLayerIndexOfStitch(c.stitch), c.expected) << c.what;
    }

    // A stitch stored with 300 in an object of 255 layers.
    CEBYStitches few;
    fillLayers(few, 255);
    // This record gets index 510, just past the last range of 508 to 509. Stored index and layer
    // count are both 255 here, so the check pins only that no existing layer, 0 to 254, is named.
    few.addStitch(CStitch(0.0, 0.0, CEBYStitches::kEndOfDesign, 300));
    EXPECT_EQ(few.getLayerIndexOfStitch(few.getStitchCount() - 1), 255U);
}

TEST_F(EbyStitches, aStitchPastTheEndIsTheLastWithAnErrorLine)
{
    CEBYStitches stitches;
    fillLayers(stitches, 2);
    // Discards what was traced so far, so that the next check sees the lines of the valid access
    // alone.
    takeTrace();
    const std::size_t count = stitches.getStitchCount();

    const CStitch& inside = stitches.getStitch(count - 1);
    EXPECT_EQ(takeTrace(), "");
    const CStitch& past = stitches.getStitch(count);
    // Comparing addresses shows that the last record itself is handed out, not a copy of it.
    EXPECT_EQ(&past, &inside);
    EXPECT_NE(takeTrace().find("EBYI/Error/Default> CStitch::getStitch(): index 4 exceeds stitch-count of 4. "
                               "Taking last stitch."),
              std::string::npos);

    // The layer lookup reads through it too.
    EXPECT_EQ(stitches.getLayerIndexOfStitch(count + 10), 1U);
    // Index 4 + 10 = 14 falls back to the last stitch, number 3, whose stored layer is 1.
    EXPECT_NE(takeTrace().find("index 14 exceeds"), std::string::npos);

    // Without any stitch the caller broke the contract: reported, a zero record.
    CEBYStitches empty;
    EXPECT_EQ(empty.getStitch(0).getX(), 0);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0], (testsupport::CTestTraceController::SAssertion{"CEBYStitches", 170}));
    assertions().clear();
}

TEST_F(EbyStitches, aLayerPastTheEndIsReportedAndEmpty)
{
    CEBYStitches stitches;
    fillLayers(stitches, 1);
    stitches.getLayer(0).setMode(5);

    CLayer& missing = stitches.getLayer(1);
    EXPECT_EQ(missing.getMode(), 0);
    EXPECT_EQ(missing.getStitchIdxLast(), 0);
    // The write goes to a stand-by layer outside the design, so it is lost without harm to layer
    // 0, which keeps its mode 5.
    missing.setMode(7);
    // What a caller wrote to it is not kept for the next one.
    EXPECT_EQ(stitches.getLayer(3).getMode(), 0);
    EXPECT_EQ(stitches.getLayer(0).getMode(), 5);
    // One report for each request past the end, for layers 1 and 3. Requests for layer 0 and the
    // write to the missing layer add none.
    ASSERT_EQ(assertions().size(), 2U);
    EXPECT_EQ(assertions()[0], (testsupport::CTestTraceController::SAssertion{"CEBYStitches", 191}));
    assertions().clear();
}

TEST_F(EbyStitches, theReservationIsMadeOnce_andAShortOneAnswersTheShortfall)
{
    CEBYStitches stitches;
    EXPECT_EQ(stitches.reserve(10), 0U);
    EXPECT_EQ(stitches.getStitchCapacity(), 10U);
    // The second call changes nothing and still answers 0, so a 0 does not prove that the capacity
    // reaches the count just asked for.
    EXPECT_EQ(stitches.reserve(1000), 0U);
    EXPECT_EQ(stitches.getStitchCapacity(), 10U);

    // More than the memory can hold: nothing reserved, the whole count short,
    // and a later reservation still possible.
    CEBYStitches huge;
    // Half the range of size_t, times six bytes a record, is more than any address space holds, so
    // the request fails at once without using up real memory.
    const std::size_t tooMany = std::numeric_limits<std::size_t>::max() / 2;
    EXPECT_EQ(huge.reserve(tooMany), tooMany);
    EXPECT_EQ(huge.reserve(5), 0U);
    EXPECT_EQ(huge.getStitchCapacity(), 5U);
}

TEST_F(EbyStitches, theStoredFormKeepsTheLayersAndNoStitches)
{
    struct SEncoding {
        const char* name;
        std::function<std::string(SERI::IComplexType&)> write;
        std::function<std::int32_t(const std::string&, SERI::IComplexType&)> read;
    };
    const SEncoding encodings[] = {
        {"binary", streamroundtrip::writeBinary, streamroundtrip::readBinary},
        {"xml", streamroundtrip::writeXml, streamroundtrip::readXml},
        {"xml file", streamroundtrip::writeXmlFile, streamroundtrip::readXmlFile},
    };
    CEBYStitches original;
    fillLayers(original, 2);
    for (std::int32_t i = 0; i < 2; ++i) {
        CLayer& layer = original.getLayer(static_cast<std::size_t>(i));
        // Layer 0 gets 900 and 600, layer 1 gets 600 and 300. The two times differ within each
        // layer and between the layers, so swapped fields or swapped layers would show.
        layer.setDesignTime(900 - 300 * i);
        layer.setLayerTime(600 - 300 * i);
        layer.setMode(i == 0 ? 20 : 5);
    }
    // Only layer 1 gets a parameter, so the two layers have parameter sets of different size. The
    // comparison below looks at the size, not at the value 42.
    original.getLayer(1).getParamSet().insertParameter(
        PARI::CParameterRef(new PARI::CParameter(557, new PARI::CVariant(std::int32_t{42}))));

    for (const SEncoding& encoding : encodings) {
        const std::string stored = encoding.write(original);
        // A fresh object for each encoding, so that layers read before cannot add to the count of
        // two.
        CEBYStitches copy;
        EXPECT_EQ(encoding.read(stored, copy), SERI::kStateGood) << encoding.name;
        EXPECT_EQ(copy.getStitchCount(), 0U) << encoding.name;
        ASSERT_EQ(copy.getLayerCount(), 2U) << encoding.name;
        for (std::size_t i = 0; i < 2; ++i) {
            const CLayer& want = original.getLayer(i);
            const CLayer& got = copy.getLayer(i);
            EXPECT_EQ(got.getDesignTime(), want.getDesignTime()) << encoding.name;
            EXPECT_EQ(got.getLayerTime(), want.getLayerTime()) << encoding.name;
            EXPECT_EQ(got.getMode(), want.getMode()) << encoding.name;
            // The ranges come back unchanged although the copy has no stitches: layer 1 still
            // names stitches 2 to 3. After reading, a range must not be taken as proof that its
            // stitches exist.
            EXPECT_EQ(got.getStitchIdxFirst(), want.getStitchIdxFirst()) << encoding.name;
            EXPECT_EQ(got.getStitchIdxLast(), want.getStitchIdxLast()) << encoding.name;
            EXPECT_EQ(got.getParamSet().size(), want.getParamSet().size()) << encoding.name;
        }
    }
}

TEST_F(EbyStitches, theLayerFactoryMakesOnlyLayers)
{
    EBYI::CEBYStitchFactory factory;
    // The caller owns what create() returns, hence the unique_ptr.
    std::unique_ptr<SERI::IComplexType> layer(factory.create("CLayer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_STREQ(layer->getClassName(), "CLayer");
    EXPECT_EQ(layer->getObjectId(), 1);
    // Class names are compared with their case, so "clayer" makes nothing, and a null name is
    // answered with null as well.
    for (const char* other : {"CEBYStitches", "clayer", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(factory.create(other), nullptr);
    }
}

TEST_F(EbyStitches, aLayerCopyHasAllSixMembers)
{
    // Five different numbers, so that a copy that mixed up two members would fail.
    CLayer layer;
    layer.setDesignTime(1);
    layer.setLayerTime(2);
    layer.setMode(3);
    layer.setStitchIdxFirst(4);
    layer.setStitchIdxLast(5);
    layer.getParamSet().insertParameter(
        PARI::CParameterRef(new PARI::CParameter(557, new PARI::CVariant(std::int32_t{9}))));
    const CLayer copy(layer);
    EXPECT_EQ(copy.getDesignTime(), 1);
    EXPECT_EQ(copy.getLayerTime(), 2);
    EXPECT_EQ(copy.getMode(), 3);
    EXPECT_EQ(copy.getStitchIdxFirst(), 4);
    EXPECT_EQ(copy.getStitchIdxLast(), 5);
    EXPECT_EQ(copy.getParamSet().size(), 1U);
}

TEST_F(EbyStitches, theLastReleaseDeletesTheObject)
{
    std::int32_t deleted = 0;
    auto* stitches = new CCountedStitches(deleted);
    fillLayers(*stitches, 3);
    // The count goes from 1 here to 2 while the holder lives, back to 1 at the end of its scope,
    // and to 0 with the release() below, which deletes the object.
    stitches->addRef();
    {
        const EBYI::CEBYStitchesRef holder(stitches);
        EXPECT_EQ(stitches->getRefCount(), 2);
    }
    EXPECT_EQ(deleted, 0);
    // From here on the pointer is dangling; only the counter may still be read.
    stitches->release();
    EXPECT_EQ(deleted, 1);
}

}  // namespace
