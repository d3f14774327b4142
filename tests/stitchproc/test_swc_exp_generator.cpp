// The ".exp" design generator: move bytes with their carried remainders, split moves, the record forms, and a
// design stored on the device "MyDesign" (an entry of the same name replaced).
#include "PersistenceFixture.h"

#include "USP/CSwcExpGenerator.h"

#include "SDD/CDeviceMGR.h"
#include "SDD/CFSFileFilter.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CObj2StringStreamer.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using USP::CSwcExpGenerator;

// Appends stitches, jumps, colour changes and end records to a generator and compares its bytes,
// as signed numbers, with expected ones. One step of a move byte stands for 100 input units, Y is
// written negated, and what does not fill a step is carried in the remainders to the next move. A
// move beyond 12700 units on an axis is split into several records. The last tests store the
// collected bytes as a design, with a device registered on a test folder and without one.
std::vector<int> signedBytes(const std::string& bytes)
{
    std::vector<int> values;
    for (const char byte : bytes) {
        values.push_back(static_cast<signed char>(byte));
    }
    return values;
}

// One append sequence, the bytes it must produce, and the remainders left afterwards. The
// remainders are in input units with Y already negated, so an input Y of -250 gives the byte 2 and
// the remainder 50.
struct SRecordCase {
    const char* what;
    std::function<void(CSwcExpGenerator&)> append;
    std::vector<int> bytes;
    std::int32_t remainderX;
    std::int32_t remainderY;
};

TEST(SwcExpGenerator, records_carryWhatAByteCannotHold_splitLongMoves_andNegateY)
{
    // In the second case the 50 left by the first stitch makes 250 + 50 = 300, hence the byte 3
    // and no remainder. The move of 30000 needs three parts of 10000, written as 100 each. For
    // -150 the byte is -1 with -50 left, where rounding down would give -2 and +50.
    const std::vector<SRecordCase> cases = {
        {"a stitch below a byte's step", [](CSwcExpGenerator& g) { g.appendStitch(250, -250); }, {2, 2}, 50, 50},
        {"the carried parts complete the next stitch",
         [](CSwcExpGenerator& g) {
             g.appendStitch(250, -250);
             g.appendStitch(250, -250);
         },
         {2, 2, 3, 3},
         0,
         0},
        {"a move of three step limits is three stitches",
         [](CSwcExpGenerator& g) { g.appendStitch(30000, 0); },
         {100, 0, 100, 0, 100, 0},
         0,
         0},
        {"a jump of exactly the step limit",
         [](CSwcExpGenerator& g) { g.appendJump(0, 12700); },
         {-128, 2, 0, -127},
         0,
         0},
        {"negative parts truncate toward zero",
         [](CSwcExpGenerator& g) { g.appendStitch(-150, 150); },
         {-1, -1},
         -50,
         -50},
        {"a colour change", [](CSwcExpGenerator& g) { g.appendColorChange(); }, {-128, 1, 0, 0, 0, 0}, 0, 0},
        {"the end", [](CSwcExpGenerator& g) { g.appendEnd(); }, {-128, -127}, 0, 0},
    };
    for (const SRecordCase& c : cases) {
        // Each case needs its own generator, since remainders and bytes carry over from one append
        // to the next.
        CSwcExpGenerator generator;
        c.append(generator);
        EXPECT_EQ(signedBytes(generator.getBytes()), c.bytes) << c.what;
        EXPECT_EQ(generator.getRemainderX(), c.remainderX) << c.what;
        EXPECT_EQ(generator.getRemainderY(), c.remainderY) << c.what;
    }
}

// The number of parts is the larger absolute step divided by 12700, rounded up: 40000 gives 4, and
// 100 / 4 = 25 on the other axis. 12701 gives two parts of 6350, which lose one unit; the caller
// has to make up for that. The last case uses -2147483647 because its absolute value still fits
// into 32 bits.
TEST(SwcExpGenerator, splitStep_dropsTheRemainderOfItsDivisions)
{
    struct SCase {
        std::int32_t dx, dy, parts, partX, partY;
    };
    for (const SCase& c : std::vector<SCase>{{12700, -12700, 1, 12700, -12700},
                                             {12701, 0, 2, 6350, 0},
                                             {100, -40000, 4, 25, -10000},
                                             {-2147483647, 0, 169094, -12699, 0}}) {
        // splitStep() overwrites its arguments with the size of one part, so it gets copies and
        // the case keeps its input for the failure text.
        std::int32_t dx = c.dx;
        std::int32_t dy = c.dy;
        EXPECT_EQ(CSwcExpGenerator::splitStep(dx, dy), c.parts) << c.dx << " " << c.dy;
        EXPECT_EQ(dx, c.partX);
        EXPECT_EQ(dy, c.partY);
    }
}

// Checks that appendStitch() restores the units splitStep() drops. For 12701 the two X bytes add
// up to 127, and the missing unit must be in the remainder: 127 * 100 + 1.
TEST(SwcExpGenerator, aSplitMove_addsUpToTheWholeMove_withEveryPartWithinTheStepLimit)
{
    struct SCase {
        std::int32_t dx, dy;
        std::size_t records;
    };
    for (const SCase& c : std::vector<SCase>{
             {12701, 0, 2}, {0, -12701, 2}, {100, -40003, 4}, {-38101, 25401, 4}, {2147483647, -2147483647, 169094}}) {
        CSwcExpGenerator generator;
        generator.appendStitch(c.dx, c.dy);
        const std::vector<int> bytes = signedBytes(generator.getBytes());
        // Has to be an ASSERT: the loop below reads the bytes in pairs and would run past the end
        // of an odd count.
        ASSERT_EQ(bytes.size(), 2 * c.records) << c.dx << " " << c.dy;
        // The sums start from the remainders, as these belong to the move too. They are 64 bits
        // wide because the largest case reaches the 32-bit limit, where an overshoot should show
        // as a mismatch and not overflow.
        std::int64_t x = generator.getRemainderX();
        std::int64_t y = generator.getRemainderY();
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
            x += 100 * bytes[i];
            y += 100 * bytes[i + 1];
        }
        EXPECT_EQ(x, c.dx) << c.dx << " " << c.dy;
        EXPECT_EQ(y, -static_cast<std::int64_t>(c.dy)) << c.dx << " " << c.dy;
    }
}

TEST(SwcExpGenerator, clear_leavesNothingToWrite_andTwoEqualExportsGiveEqualBytes)
{
    CSwcExpGenerator generator;
    // Both exports use the same generator, so clear() must drop the remainders as well as the
    // bytes. A rest still left from the 1030 would be added to the first stitch of the second
    // export and change its bytes.
    const auto exportOnce = [&generator] {
        generator.clear();
        generator.appendStitch(250, -250);
        generator.appendColorChange();
        generator.appendStitch(1030, 70);
        generator.appendEnd();
        return generator.getBytes();
    };
    const std::string first = exportOnce();
    EXPECT_EQ(exportOnce(), first);

    generator.clear();
    std::string written;
    SERI::CBinaryBufferWriter buffer(written);
    SERI::CObj2StringStreamer streamer(buffer);
    generator.write(streamer);
    EXPECT_EQ(written, "");
    EXPECT_STREQ(generator.getName(), "CSwcExpGenerator");

    std::string name;
    CSwcExpGenerator::getMonochromeName(name);
    EXPECT_EQ(name, "Sew-Stitch-Monochrome");
    // The string still holds the first name here, so this also shows that the name is replaced and
    // not appended.
    CSwcExpGenerator::getMultiColorName(name);
    EXPECT_EQ(name, "Sew-Stitch-Multi-Color");
}

// A folder device named "MyDesign" on the test's own data directory.
class SwcExpGeneratorStore : public persistencetest::CDataDirectoryTest {
protected:
    // The folder must exist before the device is created on it, and the device manager must be set
    // before the device registers. With the manual clock, events are handled when runUntilIdle()
    // is called, so registration is complete before a test starts. takeTrace() then takes out what
    // the setup traced.
    void SetUp() override
    {
        CDataDirectoryTest::SetUp();
        storagetest::makeFolder(dataFile("MyDesign"));
        OMClock::useManual();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        OXF::start(true);
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
        m_device = SDDI::ILogicDeviceProviderRef(
            new SDDWin32::CWin32FsDevice("MyDesign", std::make_unique<SDD::CFSFileFilter>()));
        SDDI::IDeviceMGR::getInstance()->registerDevice(m_device.get());
        EXPECT_TRUE(OMClock::runUntilIdle());
        takeTrace();
    }

    // Undoes the setup in reverse: the device is unregistered and the pending events are run while
    // the fixture still holds it, then it is released before the manager goes.
    void TearDown() override
    {
        SDDI::IDeviceMGR::getInstance()->unregisterDevice(m_device.get());
        EXPECT_TRUE(OMClock::runUntilIdle());
        m_device = {};
        SDDI::IDeviceMGR::destroyInstance();
        OXF::end();
        OMClock::useReal();
        CDataDirectoryTest::TearDown();
    }

    // Held for the whole test, because the same device has to be passed to unregisterDevice() at
    // the end.
    SDDI::ILogicDeviceProviderRef m_device;
};

TEST_F(SwcExpGeneratorStore, storeDesign_replacesAnEntryOfTheSameName)
{
    writeDataFile("MyDesign/Sew-Stitch-Monochrome.exp", "old design");
    CSwcExpGenerator generator;
    generator.appendStitch(250, -250);
    generator.appendEnd();
    ASSERT_TRUE(generator.storeDesign("Sew-Stitch-Monochrome.exp"));
    EXPECT_EQ(readDataFile("MyDesign/Sew-Stitch-Monochrome.exp"), generator.getBytes());

    // The second design is just the end record, two bytes after the four stored before. A store
    // that wrote over the old entry without shortening it would leave a tail and fail the
    // comparison.
    generator.clear();
    generator.appendEnd();
    ASSERT_TRUE(generator.storeDesign("Sew-Stitch-Monochrome.exp"));
    EXPECT_EQ(readDataFile("MyDesign/Sew-Stitch-Monochrome.exp"), generator.getBytes());

    SDDI::CSynchronousStorageDeviceCatalog catalog("MyDesign");
    ASSERT_FALSE(catalog.getCatalog().isNull());
    // Two stores and the file written beforehand share one name, so a single entry must remain.
    EXPECT_EQ(catalog.countEntries(catalog.getCatalog(), true), 1);
    // The folder device keeps no read-only mark; the program's "MyDesign" does (the black-box test).
    EXPECT_FALSE(catalog.getCatalog()->findChild("Sew-Stitch-Monochrome.exp").isNull());
}

// No fixture registers a device here, so the store has no target and reports that with false.
TEST(SwcExpGeneratorWithoutDevices, storeDesign_endsQuietlyWithoutTheDevice)
{
    CSwcExpGenerator generator;
    generator.appendEnd();
    EXPECT_FALSE(generator.storeDesign("Sew-Stitch-Monochrome.exp"));
}

}  // namespace
