// The resume stitch index of the embroidery controller in fixed-data word 14 of the EEPROM image on the simulated chip,
// where the embroidery component keeps the stitch it reached.
#include "EbyControlFixture.h"

#include "support/CTempFolder.h"

#include "FSAI/IEepromDevice.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CSimulatedIicDevice.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

namespace ebyctltest {
namespace {

constexpr std::int32_t kWord = UICEby::CUICEbyControl::kResumeStitchIndexWord;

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
        endControl();
        FSAI::IEepromDevice::destroyInstance();
        m_chip.reset();
        EbyControlFixture::TearDown();
    }

    static void storeWord(std::int32_t value)
    {
        const FSAI::IEepromDevice::CAcquire lock;
        ASSERT_TRUE(FSAI::IEepromDevice::getInstance(lock)->writeFixedData(kWord, value));
    }
    static std::int32_t storedWord()
    {
        const FSAI::IEepromDevice::CAcquire lock;
        std::int32_t value = 0;
        EXPECT_TRUE(FSAI::IEepromDevice::getInstance(lock)->readFixedData(kWord, value));
        return value;
    }
    bool hasResume()
    {
        bool answer = false;
        onControl([&](CTestControl& control) { answer = control.hasResumeStitchIndex(); });
        return answer;
    }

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
    ASSERT_TRUE(hasResume());
    onControl([](CTestControl& control) { control.onDesignChanged(true, 0); });
    EXPECT_EQ(storedWord(), 77);
    onControl([](CTestControl& control) {
        control.active.insert(UICEby::CUICEbyControl::ERegion::editDesign);
        control.onDesignChanged(false, 1);
    });
    EXPECT_EQ(storedWord(), 77);
    onControl([](CTestControl& control) { control.onDesignChanged(true, 0); });
    EXPECT_EQ(storedWord(), -1);
    EXPECT_EQ(m_control->getResumeStitchIndex(), -1);
}

TEST_F(EbyControlResume, withoutAnEeprom_thereIsNoResume)
{
    storeWord(55);
    FSAI::IEepromDevice::destroyInstance();
    EXPECT_FALSE(hasResume());
    EXPECT_EQ(m_control->getResumeStitchIndex(), -1);
    EXPECT_TRUE(m_design->takeCalls().empty());
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace ebyctltest
