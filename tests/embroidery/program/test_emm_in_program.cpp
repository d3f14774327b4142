// The module design data in the whole program as the bootstrap wires it: a hoop moved to a stitch of a standard
// layer announces the shipped layer set through the real persistence manager.
#include "CBootstrap.h"

#include "EBYI/CEBYStitches.h"
#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "MSGI/MessageDelivery.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SYMI/ISystemMGR.h"
#include "support/CInProcessProgram.h"
#include "support/InProcessProgramRun.h"
#include "support/CThreadRunner.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Serves the tie flags' requests, which no component of the program owns yet.
class CTieFlagOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CTieFlagOwner()
    {
        setServing(512, true);
        setServing(394, true);
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        std::ostringstream line;
        line << message.getParameter()->getId() << " " << message.getParameter()->getValue()->getBool();
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line.str());
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::move(m_lines);
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

std::string currentValue(std::int32_t id)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(parameter)) {
        return "none";
    }
    std::ostringstream text;
    text << parameter->getValue()->getDouble();
    return text.str();
}

class EmmDesignInProgram : public CInProcessProgramTest {};

TEST_F(EmmDesignInProgram, aHoopMoveToAStandardLayer_requestsTheTieFlags_andBroadcastsTheShippedStandardSet)
{
    // The program's data directory is the current one: the shipped catalog and layer sets go there.
    for (const auto& entry : fs::directory_iterator(VXK_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("EBY_LAYER_SET_", 0) == 0 || name == "SimulatorVelmoraQ71_V38.01.40_1.xml") {
            fs::copy_file(entry.path(), fs::current_path() / name);
        }
    }
    runProgramForCheck([&] {
        auto thread = std::make_unique<OMThread>("EmmTest", 0, 0, 100);
        auto runner = std::make_unique<testsupport::CThreadRunner>(thread.get());
        // The program's own design data (the installed module generation's) serve the move.
        std::unique_ptr<CTieFlagOwner> owner;
        runner->post([&] { owner = std::make_unique<CTieFlagOwner>(); });
        ASSERT_TRUE(OMClock::runUntilIdle());
        auto* stitches = new EBYI::CEBYStitches();
        stitches->addStitch(EBYI::CEBYStitches::CStitch(10, 0, EBYI::CEBYStitches::kStitch, 0));
        stitches->addStitch(EBYI::CEBYStitches::CStitch(10, 0, EBYI::CEBYStitches::kEndOfDesign, 0));
        EBYI::CEBYStitches::CLayer layer;
        layer.setStitchIdxLast(1);
        stitches->addLayer(layer);
        EBYI::CMsgEBYStitchData::CMsgEBYStitchDataSender().sendMsgEBYStitchData(stitches);
        ASSERT_TRUE(OMClock::runUntilIdle());
        EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex::CMsgEBYMoveHoopToPositionAndSetStitchIndexSender()
            .sendMsgEBYMoveHoopToPositionAndSetStitchIndex(10, 0, 0);
        ASSERT_TRUE(OMClock::runUntilIdle());
        EXPECT_EQ(owner->take(), (std::vector<std::string>{"512 1", "394 1"}));
        EXPECT_EQ(currentValue(567), "0");
        EXPECT_EQ(currentValue(2), "1000");
        EXPECT_EQ(currentValue(16), "0");
        runner->post([&] { owner.reset(); });
        ASSERT_TRUE(OMClock::runUntilIdle());
        runner.reset();
        thread.reset();
    });
}

}  // namespace
