// Start-up registers a creator for every message class, so that scripts and the host link can make any of them by name.
#include "CBootstrap.h"
#include "CValueRecorder.h"

#include "MSGI/IMsgFactory.h"
#include "TCSI/CTraceChannelRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    for (const std::string& name : names) {
        EXPECT_NE(MSGI::IMsgFactory::getCreator(name.c_str()), nullptr) << name;
    }
}
