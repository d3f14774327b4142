// The message action: made by class name and read from its content once, then the same object sent on every run;
// unknown names and unreadable content are Error lines on "UICUtil" and send nothing.
#include "UiActionsFixture.h"

#include "UICUtil/CUIActionSendMsg.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace uiactionstest {
namespace {

using Lines = std::vector<std::string>;

class CSaveListener : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { ++received; }
    std::atomic<int> received{0};
};

class UIActionSendMsg : public UiActionsFixture {};

TEST_F(UIActionSendMsg, twoRuns_sendTheSameObject_withTheValuesReadOnce)
{
    onUi([] {
        auto* action = new UICUtil::CUIActionSendMsg("CMsgValue", "<Name>speed</Name><Value>2.5</Value>");
        action->retain();
        action->run(0.0f);
        action->run(0.0f);
        action->release();
    });
    settle();
    EXPECT_EQ(m_listener->seen(), (Lines{"speed=2.500000", "speed=2.500000"}));
    const auto objects = m_listener->objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], objects[1]);
}

TEST_F(UIActionSendMsg, emptyContent_sendsAMessageWithItsDefaults)
{
    auto listener = makeOn<CSaveListener>(m_ui);
    onUi([] {
        UICUtil::CUIActionSendMsg action("CMsgPARSaveParameterSettings", "");
        EXPECT_EQ(action.getContent(), "<OBJECT></OBJECT>");
        action.run(0.0f);
    });
    settle();
    EXPECT_EQ(listener->received.load(), 1);
    EXPECT_EQ(countLines(TCSI::Channel::UICUtil, TCSI::kError, ""), 0u);
    destroyOn(m_ui, listener);
}

TEST_F(UIActionSendMsg, whatCannotBeMade_isAnErrorLineOnEveryRun_andSendsNothing)
{
    struct SCase {
        const char* name;
        const char* content;
        const char* error;
    };
    const SCase cases[] = {
        {"CMsgNoSuchThing", "<Name>x</Name>", "Unknown MsgName: CMsgNoSuchThing"},
        {"CMsgValue", "<Name>x</Name><Value>abc</Value>",
         "Failed to load MsgContent: <OBJECT><Name>x</Name><Value>abc</Value></OBJECT>"},
        {"CMsgValue", "<Name>x</Name><Value>1", "Failed to load MsgContent: <OBJECT><Name>x</Name><Value>1</OBJECT>"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.error);
        recorder().clearLines();
        onUi([&] {
            UICUtil::CUIActionSendMsg action(c.name, c.content);
            action.run(0.0f);
            action.run(0.0f);
            EXPECT_EQ(action.getMessage(), nullptr) << "a later run tries again";
        });
        settle();
        EXPECT_EQ(countLines(TCSI::Channel::UICUtil, TCSI::kError, c.error), 2u);
    }
    EXPECT_EQ(m_listener->seen(), Lines{});
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace uiactionstest
