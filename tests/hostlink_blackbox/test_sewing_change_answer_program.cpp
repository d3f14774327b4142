// A host's change of a sewing parameter on the shipped data: the sewing controller takes it and tells its
// parameters in batches, and a change taken is not answered as one kept at the old value.
#include "HostLinkProgramTest.h"
#include "ParameterNotices.h"

#include <gtest/gtest.h>

#include <string>

namespace hostlinkbb {
namespace {

class SewingChangeAnswerProgram : public HostLinkProgramTest {};

struct SChange {
    const char* name;
    std::int32_t id;
    std::int32_t value;
    // The value as the machine tells it.
    const char* told;
};

// The thread tension, the width, the length and the presser foot's pressure, each asked for a value of its
// range the sewing window does not start with. The host does not listen: a change taken as asked has no
// answer, so nothing of the id may come until the next batch of the sewing controller is long past; then
// the parameter holds the value asked for.
TEST_F(SewingChangeAnswerProgram, aChangeTheSewingControllerTakes_isNotAnsweredWithTheOldValue)
{
    // Three batches of the sewing controller.
    constexpr int kAfterBatchesMs = 1000;
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 6}, {1});
    ASSERT_NE(host, nullptr);
    const SChange changes[] = {
        {"thread tension", 14, 1, "1.000000"},          // SEW_THREAD_TENSION
        {"width", 215, 0, "0.000000"},                  // SEW_SCALE_X
        {"length", 216, 1, "1.000000"},                 // SEW_SCALE_Y
        {"presser foot pressure", 316, 1, "1.000000"},  // SEW_PRESSER_FOOT_PRESSURE
    };
    for (const SChange& change : changes) {
        SCOPED_TRACE(change.name);
        ASSERT_TRUE(notices::listen(*host, change.id));
        const std::string before =
            notices::awaitText(*host, change.id, kReplyLimitMs, [](const std::string&) { return true; });
        ASSERT_NE(before, change.told) << "the machine starts with the value asked for";
        ASSERT_TRUE(host->sendMessage(notices::kParameterChannel, hostlink::encodeLongs({2, change.id})));
        ASSERT_TRUE(host->sendMessage(notices::kParameterChannel, hostlink::encodeLongs({3, change.id, change.value})));
        EXPECT_FALSE(notices::awaitNotice(*host, change.id, kAfterBatchesMs)) << "answered as kept";
        ASSERT_TRUE(notices::listen(*host, change.id));
        EXPECT_EQ(notices::awaitText(*host, change.id, kReplyLimitMs, std::string(change.told)), change.told);
    }
}

// The host tool listening to the thread tension (its first value read before the change) says that the change was taken, with no old value told
// before the new one.
TEST_F(SewingChangeAnswerProgram, theHostTool_showsTheThreadTensionTaken)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 6}, {1});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(notices::listen(*host, 14));
    ASSERT_NE(notices::awaitText(*host, 14, kReplyLimitMs, [](const std::string&) { return true; }), "1.000000");
    host.reset();

    const CHostLinkRun::SToolRun tool = m_link.runHostTool("--quiet 1500 listen 14 wait 300 change 14 1");
    EXPECT_EQ(tool.exitStatus, 0) << tool.output;
    EXPECT_NE(tool.output.find("notification 4 14 1.000000\nchange 14 1: taken\n"), std::string::npos) << tool.output;
    EXPECT_EQ(tool.output.find("kept"), std::string::npos) << tool.output;
}

}  // namespace
}  // namespace hostlinkbb
