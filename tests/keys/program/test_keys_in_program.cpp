// Keys in the whole program as the bootstrap wires it: the simulator panel's key reaches the key store, and the shipped key-code map loads through the persistence manager.
#include "CBootstrap.h"

#include "KICI/CMsgKICKeyStateChanged.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/MessageDelivery.h"
#include "SYMI/ISystemMGR.h"
#include "UICI/CMsgUICSimKeyStateChanged.h"
#include "VFM/CKeyCodeMap.h"
#include "support/CInProcessProgram.h"
#include "support/InProcessProgramRun.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class KeysInProgram : public CInProcessProgramTest {};

TEST_F(KeysInProgram, panelKeyReachesTheKeyStore_andTheShippedMapIsLoaded)
{
    // The program's data directory is the current one: the shipped catalog and map go there.
    for (const char* name : {"SimulatorVelmoraQ71_V38.01.40_1.xml", "VFM::CKeyCodeMap1.xml"}) {
        fs::copy_file(fs::path(VXK_DATA_DIR) / name, fs::current_path() / name);
    }
    runProgramForCheck([&] {
        for (const char* name : {"CMsgKICKeyStateChanged", "CMsgKICActivateLED", "CMsgUICSimKeyStateChanged",
                                 "CMsgUICSimEncoderValueChanged", "CMsgVFMVirtualFunction"}) {
            EXPECT_NE(MSGI::IMsgFactory::getCreator(name), nullptr) << name;
        }
        UICI::CMsgUICSimKeyStateChanged::CMsgUICSimKeyStateChangedSender panel;
        panel.sendMsgUICSimKeyStateChanged(5, true);
        ASSERT_TRUE(OMClock::runUntilIdle());
        EXPECT_TRUE(KICI::CMsgKICKeyStateChanged::isKeyPressed(5));
        panel.sendMsgUICSimKeyStateChanged(5, false);
        ASSERT_TRUE(OMClock::runUntilIdle());
        EXPECT_FALSE(KICI::CMsgKICKeyStateChanged::isKeyPressed(5));

        const VFM::CKeyCodeMap& map = VFM::CKeyCodeMap::getInstance();
        EXPECT_EQ(map.getEntries().size(), 22u);
        // The sewing key.
        ASSERT_NE(map.findEntry(21), nullptr);
        EXPECT_EQ(map.findEntry(21)->getKeyCodes(), std::vector<std::uint16_t>{521});
        ASSERT_NE(map.findEntry(29), nullptr);
        EXPECT_EQ(map.findEntry(29)->getKeyCodes(), std::vector<std::uint16_t>{2});
        // The foot control's back kick.
        ASSERT_NE(map.findEntry(49), nullptr);
        EXPECT_EQ(map.findEntry(49)->getKeyCodes(), std::vector<std::uint16_t>{11});
    });
}

}  // namespace
