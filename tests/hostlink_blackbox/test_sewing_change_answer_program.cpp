// A host's change of a sewing parameter on the shipped data: the sewing controller takes it and tells its
// parameters in batches, and a change taken is not answered as one kept at the old value.
#include "HostLinkProgramTest.h"
#include "ParameterNotices.h"

#include <gtest/gtest.h>

#include <string>

namespace hostlinkbb {
namespace {

class SewingChangeAnswerProgram : public HostLinkProgramTest {
protected:
    // The host tool run with `arguments` on the machine just started, whose thread tension is not 1 yet.
    CHostLinkRun::SToolRun runToolFromTheStartingTension(const std::string& arguments)
    {
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 6}, {1});
        if (host == nullptr || !notices::listen(*host, 14)) {
            ADD_FAILURE() << "no host link";
            return {};
        }
        if (notices::awaitText(*host, 14, kReplyLimitMs, [](const std::string&) { return true; }) == "1.000000") {
            ADD_FAILURE() << "the machine starts with the thread tension at 1";
        }
        host.reset();
        return m_link.runHostTool(arguments);
    }
};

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
    const CHostLinkRun::SToolRun tool = runToolFromTheStartingTension("--quiet 1500 listen 14 wait 300 change 14 1");
    EXPECT_EQ(tool.exitStatus, 0) << tool.output;
    EXPECT_NE(tool.output.find("notification 4 14 1.000000\nchange 14 1: taken\n"), std::string::npos) << tool.output;
    EXPECT_EQ(tool.output.find("kept"), std::string::npos) << tool.output;
}

// The host tool changing the thread tension at once after its listen: the reply to the listen (the old value) comes
// after the change went, and is not taken for the change's answer; the new value is told last.
TEST_F(SewingChangeAnswerProgram, theHostTool_changingRightAfterItsListen_showsTheThreadTensionTaken)
{
    const CHostLinkRun::SToolRun tool = runToolFromTheStartingTension("--quiet 1500 listen 14 change 14 1");
    EXPECT_EQ(tool.exitStatus, 0) << tool.output;
    const std::string answer = "notification 4 14 1.000000\nchange 14 1: taken\n";
    const std::size_t answered = tool.output.find(answer);
    EXPECT_NE(answered, std::string::npos) << tool.output;
    EXPECT_EQ(tool.output.find("kept"), std::string::npos) << tool.output;
    EXPECT_EQ(tool.output.find("notification 4 14 ", answered + answer.size()), std::string::npos)
        << "a value told after the new one:\n"
        << tool.output;
    EXPECT_EQ(tool.output.find("notification 4 14 "), tool.output.rfind("notification 4 14 ", answered - 1))
        << "the listen's reply comes first:\n"
        << tool.output;
}

}  // namespace
}  // namespace hostlinkbb
