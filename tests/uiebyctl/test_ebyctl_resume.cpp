// The resume stitch index of the embroidery controller in fixed-data word 14 of the EEPROM image on the simulated chip,
// where the embroidery component keeps the stitch it reached.
#include "EbyControlFixture.h"

#include "support/CTempFolder.h"

#include "UICEby/UICEbyEvents.h"

#include "FSAI/IEepromDevice.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CSimulatedIicDevice.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ebyctltest {
namespace {

constexpr std::int32_t kWord = UICEby::CUICEbyControl::kResumeStitchIndexWord;

// Puts an EEPROM device backed by a simulated chip in place before the controller exists, so the
// controller and the helpers below work on the same stored word.
class EbyControlResume : public EbyControlFixture {
protected:
    void SetUp() override
    {
        EbyControlFixture::SetUp();
        m_store = std::make_unique<os::CSettingsStore>(m_folder.file("registry"));
        m_chip = std::make_unique<PLA::CSimulatedIicDevice>(m_folder.file("EEPROM"), *m_store,
                                                            "Software\\Velmora\\Vxk\\uiebyctl_tests\\EEPROM");
        FSAI::IEepromDevice::setInstance(new PLA::CEepromDevice(*m_chip));
        makeControl();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the controller first, while the device it may
        // use still exists, then the device, then the chip the device was built on.
        endControl();
        FSAI::IEepromDevice::destroyInstance();
        m_chip.reset();
        EbyControlFixture::TearDown();
    }

    // The ASSERT leaves only this helper, not the calling test, so after a failed write the test
    // runs on with the old word.
    static void storeWord(std::int32_t value)
    {
        const FSAI::IEepromDevice::CAcquire lock;
        ASSERT_TRUE(FSAI::IEepromDevice::getInstance(lock)->writeFixedData(kWord, value));
    }
    // Returns a value, so it can't use ASSERT, which needs a void function; a failed read is
    // reported and gives 0.
    static std::int32_t storedWord()
    {
        const FSAI::IEepromDevice::CAcquire lock;
        std::int32_t value = 0;
        EXPECT_TRUE(FSAI::IEepromDevice::getInstance(lock)->readFixedData(kWord, value));
        return value;
    }
    // Not a plain query: with an index stored it also has the design model restore its snapshot,
    // which shows up as "restore" in the recorded calls. The answer is read right after onControl,
    // which must therefore have run the lambda before it returns.
    bool hasResume()
    {
        bool answer = false;
        onControl([&](CTestControl& control) { answer = control.hasResumeStitchIndex(); });
        return answer;
    }

    // Declared first so that it is destroyed last, after the store and the chip whose files lie in
    // it.
    testsupport::CTempFolder m_folder;
    std::unique_ptr<os::CSettingsStore> m_store;
    std::unique_ptr<PLA::CSimulatedIicDevice> m_chip;
};

TEST_F(EbyControlResume, storedIndex_restoresTheDesigns_andClearingWritesMinusOne)
{
    storeWord(1234);
    EXPECT_TRUE(hasResume());
    EXPECT_EQ(m_control->getResumeStitchIndex(), 1234);
    EXPECT_EQ(m_design->takeCalls(), Lines{"restore"});
    onControl([](CTestControl& control) { control.clearResumeStitchIndex(); });
    EXPECT_EQ(m_control->getResumeStitchIndex(), -1);
    EXPECT_EQ(storedWord(), -1);
}

TEST_F(EbyControlResume, noIndexOrNoSnapshot_givesNoResume)
{
    struct SCase {
        std::int32_t stored;
        std::int32_t restoreResult;
        Lines calls;
    };
    // With -1 stored no restore is tried. With 1234 stored it is tried and fails, so the index
    // reads -1 although the word still holds 1234.
    const SCase cases[] = {
        {-1, 0, {}},
        {1234, -1, {"restore"}},
    };
    for (const SCase& c : cases) {
        storeWord(c.stored);
        m_design->restoreResult = c.restoreResult;
        EXPECT_FALSE(hasResume()) << c.stored;
        EXPECT_EQ(m_control->getResumeStitchIndex(), -1);
        EXPECT_EQ(m_design->takeCalls(), c.calls);
        // Without a known resume point a clear leaves the word alone.
        onControl([](CTestControl& control) { control.clearResumeStitchIndex(); });
        EXPECT_EQ(storedWord(), c.stored);
    }
}

TEST_F(EbyControlResume, fullDesignChangeWhileEditing_clearsTheResumePoint)
{
    storeWord(77);
    // Makes the resume point known to the controller; without that a clear would not touch the
    // word and the last check would fail.
    ASSERT_TRUE(hasResume());
    onControl([](CTestControl& control) { control.onDesignChanged(true, 0); });
    EXPECT_EQ(storedWord(), 77);
    // The region stays active for the next call. Only a full change together with active editing
    // clears: full alone and partial while editing both leave 77.
    onControl([](CTestControl& control) {
        control.active.insert(UICEby::CUICEbyControl::ERegion::editDesign);
        control.onDesignChanged(false, 1);
    });
    EXPECT_EQ(storedWord(), 77);
    onControl([](CTestControl& control) { control.onDesignChanged(true, 0); });
    EXPECT_EQ(storedWord(), -1);
    EXPECT_EQ(m_control->getResumeStitchIndex(), -1);
}

TEST_F(EbyControlResume, preparingTheStitchOut_startsAtTheStoredStitch_withinTheDesign)
{
    // 40 stitches, all in the hoop.
    m_design->stitchCount = 40;
    for (std::int32_t i = 0; i < 40; ++i) {
        m_design->inHoop.push_back(i);
    }
    struct SCase {
        std::int32_t stored;
        std::int32_t start;
        bool tiedOnCleared;
        std::size_t warnings;
    };
    // Index 39 is the last of the 40 stitches and 40 the first one beyond. The resume index keeps
    // the stored value even where the start falls back to 0, as for -1 and 40.
    const SCase cases[] = {
        {12, 12, false, 0},
        {39, 39, false, 0},
        {0, 0, true, 0},
        {-1, 0, true, 0},
        // A stale word beyond the design: from the first stitch, with a Warning line.
        {40, 0, true, 1},
        {100000, 0, true, 1},
    };
    for (const SCase& c : cases) {
        storeWord(c.stored);
        // Drops what earlier cases recorded, so the counts below belong to this case alone.
        takeSent();
        m_design->takeCalls();
        m_trace.clearLines();
        onControl([](CTestControl& control) { control.prepareStitchOut(); });
        const Lines calls = m_design->takeCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "send " + std::to_string(c.start)) << c.stored;
        EXPECT_EQ(m_control->getSkipCount(), c.start) << c.stored;
        EXPECT_EQ(m_control->getModelSkipStitches()->text(), std::to_string(c.start)) << c.stored;
        EXPECT_EQ(m_control->getResumeStitchIndex(), c.stored) << c.stored;
        const Lines sent = takeSent();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "changed 419=0"), c.tiedOnCleared ? 1 : 0) << c.stored;
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "running 1"), 1) << c.stored;
        EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kWarning, "is beyond the design"), c.warnings)
            << c.stored;
        // The word stays for the module to overwrite.
        EXPECT_EQ(storedWord(), c.stored);
    }
}

TEST_F(EbyControlResume, endingTheStitchOut_makesTheStitchReachedTheResumePoint)
{
    m_design->stitchCount = 40;
    m_design->inHoop = {5, 6, 30, 31};
    storeWord(-1);
    onControl([](CTestControl& control) {
        control.prepareStitchOut();
        control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(17, 1, 0, 0));
    });
    m_design->takeCalls();
    takeSent();
    onControl([](CTestControl& control) { control.endStitchOut(); });
    // The stitch reached stays 17 although it lies outside the hoop; only the current stitch moves
    // on, to 30, the first one in the hoop from 17.
    EXPECT_EQ(m_control->getResumeStitchIndex(), 17);
    // No design held: the snapshot's designs are restored.
    EXPECT_EQ(m_design->takeCalls(), (Lines{"remove", "restore", "select -1", "stopLayerMode 0", "current 30"}));
    EXPECT_EQ(takeSent(), (Lines{"running 0", "data none"}));
}

TEST_F(EbyControlResume, withoutAnEeprom_thereIsNoResume)
{
    // Stored while the device still exists, so that the missing device and not an empty word is
    // what gives no resume.
    storeWord(55);
    // TearDown calls destroyInstance once more, so it has to cope with no instance being set.
    FSAI::IEepromDevice::destroyInstance();
    EXPECT_FALSE(hasResume());
    EXPECT_EQ(m_control->getResumeStitchIndex(), -1);
    EXPECT_TRUE(m_design->takeCalls().empty());
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace ebyctltest
