// The shipped hoops in the whole program as the bootstrap wires it: the hoop manager finds every stored description
// through the persistence manager.
#include "CBootstrap.h"

#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "MSGI/MessageDelivery.h"
#include "SYMI/ISystemMGR.h"
#include "support/CInProcessProgram.h"
#include "support/InProcessProgramRun.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

class HoopsInProgram : public CInProcessProgramTest {};

TEST_F(HoopsInProgram, theShippedHoopsAreFoundByClass)
{
    // The program's data directory is the current one: the shipped catalog and hoop archive go there.
    for (const char* name : {"SimulatorVelmoraQ71_V38.01.40_1.xml", "hoops.zip"}) {
        fs::copy_file(fs::path(VXK_BUILT_DATA_DIR) / name, fs::current_path() / name);
    }
    runProgramForCheck([&] {
        HGD::CHoopMgr& hoops = HGD::CHoopMgr::getInstance();
        // Each hoop's id is its hardware id, the code the module reports. The three-position hoop's
        // positions carry their codes as hardware ids under ids of their own beyond the codes; they are no
        // hoops of their own for any presser foot.
        EXPECT_EQ(hoops.getHoopCount(), 8U) << "four hoops, the three-position hoop and its positions";
        struct SCode {
            std::uint32_t code;
            const char* name;
        };
        for (const SCode& c :
             {SCode{2, "Medor"}, SCode{5, "Medium"}, SCode{9, "Grandor"}, SCode{13, "Small"}, SCode{15, "Oval"}}) {
            const HGD::CHoop* const hoop = hoops.getHoopByHardwareId(c.code, "");
            ASSERT_NE(hoop, nullptr) << c.code;
            EXPECT_EQ(hoop->getHoopName(), c.name) << c.code;
            EXPECT_EQ(hoop->getObjectId(), c.code) << c.name;
        }
        for (const std::uint32_t code : {0U, 7U, 11U}) {
            EXPECT_EQ(hoops.getHoopByHardwareId(code, ""), nullptr) << code;
        }
        for (const SCode& c : {SCode{16, "GrandorLower"}, SCode{17, "GrandorMiddle"}, SCode{18, "GrandorUpper"}}) {
            ASSERT_NE(hoops.getHoop(static_cast<std::uint16_t>(c.code)), nullptr) << c.name;
            EXPECT_EQ(hoops.getHoop(static_cast<std::uint16_t>(c.code))->getHoopName(), c.name);
        }
    });
}

}  // namespace
