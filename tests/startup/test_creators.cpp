// Start-up registers a creator for every message class and every built-in command, so that scripts and the host link can make any of them by name.
#include "CBootstrap.h"
#include "CValueRecorder.h"

#include "CMDI/ICmd.h"
#include "CMDI/ICmdFactory.h"
#include "MSGI/IMsgFactory.h"
#include "TCSI/CTraceChannelRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

using ::testing::IsSupersetOf;

namespace {

// Every message class has a trace channel named after it; the program's
// message classes are the channels whose names start with "CMsg".
std::vector<std::string> messageClassNames()
{
    startuptest::CValueRecorder channels;
    TCSI::CTraceChannelRegistry::writeTraceChannels(channels);
    std::vector<std::string> names;
    for (const std::string& name : channels.texts()) {
        if (name.rfind("CMsg", 0) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

TEST(Creators, everyMessageClassOfTheProgram_canBeMadeByName)
{
    CBootstrap::registerCreators();

    const std::vector<std::string> names = messageClassNames();
    // One class of every component that has messages, so that the walk below
    // cannot pass on an empty list.
    EXPECT_THAT(names, IsSupersetOf({"CMsgValue", "CMsgSRCTestCommand", "CMsgPARChangeParameter", "CMsgSPDSend",
                                     "CMsgSPDReceive"}));
    // Not for scripts or hosts, so without a creator: the start-up exchange
    // between the mode investigation and the user interface, and the
    // emulator's item announcement (one from outside would start the
    // emulator's tick early).
    const std::vector<std::string> withoutCreator{"CMsgMACEnterInitialMode", "CMsgMACSystemInitialized",
                                                  "CMsgPFEItemInitialized"};
    for (const std::string& name : names) {
        if (std::find(withoutCreator.begin(), withoutCreator.end(), name) != withoutCreator.end()) {
            EXPECT_EQ(MSGI::IMsgFactory::getCreator(name.c_str()), nullptr) << name;
            continue;
        }
        EXPECT_NE(MSGI::IMsgFactory::getCreator(name.c_str()), nullptr) << name;
    }
}

TEST(Creators, everyBuiltInCommand_canBeMadeByName)
{
    CBootstrap::registerCreators();
    for (const char* name : {"CCmdComposite",
                             "CCmdParallel",
                             "CCmdTryCatch",
                             "CCmdConditional",
                             "CCmdRepeat",
                             "CCmdWait",
                             "CCmdFail",
                             "CCmdXXXYYY",
                             "CCmdAbortSession",
                             "CCmdSetVariable",
                             "CCmdIncrementVariable",
                             "CCmdCalculateVariable",
                             "CCmdCalculateVariablePermanent",
                             "CCmdGetFreeMemSize",
                             "CCmdTimeToVariable",
                             "CCmdValueMapping",
                             "CCmdMapVariableValues",
                             "CCmdCheckVariable",
                             "CCmdCompareVariable",
                             "CCmdCompareVariableIsInRange",
                             "CCmdWaitVariable",
                             "CCmdObserveVariable",
                             "CCmdMsg",
                             "CCmdReceiveMsg",
                             "CCmdReceiveMsgToVariable",
                             "CCmdSendVariable"}) {
        std::unique_ptr<CMDI::ICmd> command(CMDI::ICmdFactory::getInstance().createCommand(name));
        ASSERT_NE(command, nullptr) << name;
        EXPECT_STREQ(command->getClassName(), name);
    }
}
