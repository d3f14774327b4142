// The mode messages: the current-mode store, the scoped lock, token holding and the serialised forms.
#include "support/MessageThreadsFixture.h"
#include "support/StreamRoundTrip.h"
#include "support/CStepWaiter.h"

#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACPrepareModeChange.h"
#include "MACI/CMsgMACSystemDoCalibrate.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/MessageCreators.h"
#include "MACI/ModePair.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMsgFactory.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using streamroundtrip::writeXml;

using MACI::CMsgMACSystemModeChanged;
using Strings = std::vector<std::string>;

// Checks the mode messages end to end: the test thread sends, and listeners living on an owner
// thread record what reaches them. `settle()` queues an empty task behind the sent messages, so
// the records are read only after delivery. The same thread carries the mode pair announcements,
// the scoped locks and the confirmation tokens. Because the current mode is kept in a static
// store, `SetUp` resets it for each test of the fixture. Messages made by name and the text form
// of a mode pair are checked without any delivery.
class CModeListener : public CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
public:
    void onMsgMACSystemModeChanged(const CMsgMACSystemModeChanged& message) override
    {
        std::int32_t run = 0;
        std::int32_t sub = 0;
        // The store is read inside the callback, so each record shows the pair a receiver would
        // find there at delivery, next to the pair the message itself carries.
        CMsgMACSystemModeChanged::getCurrentSystemMode(run, sub);
        seen.push_back(std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()) + " store " +
                       std::to_string(run) + "," + std::to_string(sub));
    }
    Strings seen;
};

class CLockListener : public MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeReceiver {
public:
    void onMsgMACLockSystemMode(const MACI::CMsgMACLockSystemMode& message) override
    {
        seen.push_back(message.getLock() ? "lock" : "unlock");
    }
    Strings seen;
};

class CTokenKeeper : public MACI::CMsgMACPrepareModeChange::CMsgMACPrepareModeChangeReceiver {
public:
    void onMsgMACPrepareModeChange(const MACI::CMsgMACPrepareModeChange& message) override
    {
        // Copying the reference keeps the token alive after the message is gone, so the step stays
        // open until `kept` is reset.
        kept = message.getToken();
    }
    SYMI::CTokenRef kept;
};

using testsupport::CStepWaiter;

class ModeMessagesTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The store is static and outlives a test; without the reset the starting pair would
        // depend on which test ran before.
        CMsgMACSystemModeChanged::resetCurrentSystemMode();
        MACI::registerMessageCreators();
        m_thread = makeOwnerThread("MODES", 15);
    }
    void settle()
    {
        // The empty task runs on the listeners' own thread after the messages sent earlier, so
        // when this returns their callbacks are finished and their records can be read.
        runOn(m_thread, [] {});
    }
    OMThread* m_thread{nullptr};
};

TEST_F(ModeMessagesTest, ReceiversFindTheAnnouncedPairInTheStore)
{
    // Nothing was announced yet.
    std::int32_t run = -1;
    // Neither -1 is a value the store is expected to give, so the checks for 10 and 207 also prove
    // that both arguments were written.
    std::int32_t sub = -1;
    CMsgMACSystemModeChanged::getCurrentSystemMode(run, sub);
    EXPECT_EQ(run, 10);
    EXPECT_EQ(sub, 207);
    auto listener = makeOn<CModeListener>(m_thread);
    CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender sender;
    sender.sendMsgMACSystemModeChanged(2, 17);
    // The first message is handled before the second goes out; otherwise the callback for 2,17
    // could already find 0,0 in the store.
    settle();
    sender.sendMsgMACSystemModeChanged(0, 0);
    settle();
    EXPECT_EQ(listener->seen, (Strings{"2,17 store 2,17", "0,0 store 0,0"}));
    CMsgMACSystemModeChanged::getCurrentSystemMode(run, sub);
    EXPECT_EQ(run, 0);
    EXPECT_EQ(sub, 0);
    destroyOn(m_thread, listener);
}

TEST_F(ModeMessagesTest, NestedScopedLocksSendLockLockUnlockUnlock)
{
    auto listener = makeOn<CLockListener>(m_thread);
    {
        MACI::CMsgMACLockSystemMode::CLockSystemMode outer;
        {
            // The guards end in reverse order, inner before outer, and each sends its own pair:
            // nesting is not folded into one lock and one unlock.
            MACI::CMsgMACLockSystemMode::CLockSystemMode inner;
        }
    }
    settle();
    EXPECT_EQ(listener->seen, (Strings{"lock", "lock", "unlock", "unlock"}));
    destroyOn(m_thread, listener);
}

TEST_F(ModeMessagesTest, TheStepCompletesWhenTheLastHolderOfTheTokenLetsGo)
{
    // Declared before the tokens because they hold its plain address and report to it when they
    // end.
    CStepWaiter waiter;
    auto keeper = makeOn<CTokenKeeper>(m_thread);
    {
        SYMI::CTokenRef token(new SYMI::CConfirmationToken(&waiter));
        MACI::CMsgMACPrepareModeChange::CMsgMACPrepareModeChangeSender sender;
        // When this block ends the test's own reference is gone, and after delivery the message's
        // too, leaving only the keeper's copy.
        sender.sendMsgMACPrepareModeChange(1, 0, token);
    }
    settle();
    EXPECT_EQ(waiter.done, 0);
    // The last reference is dropped on the keeper's thread, where `kept` was also written; `done`
    // goes from 0 to 1 with this reset.
    runOn(m_thread, [&] { keeper->kept.reset(); });
    EXPECT_EQ(waiter.done, 1);
    destroyOn(m_thread, keeper);

    // Nobody keeps it: the message's own reference goes with the message.
    {
        SYMI::CTokenRef token(new SYMI::CConfirmationToken(&waiter));
        MACI::CMsgMACSystemDoCalibrate::CMsgMACSystemDoCalibrateSender sender;
        sender.sendMsgMACSystemDoCalibrate(token, true);
    }
    settle();
    // `done` counts across both halves of the test: 1 from the kept token, plus 1 from the token
    // nobody kept.
    EXPECT_EQ(waiter.done, 2);
    EXPECT_EQ(waiter.failed, 0);
}

TEST_F(ModeMessagesTest, MessagesMadeByNameCarryNoTokenAndSerialiseOnlyTheirAttributes)
{
    auto* made = MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage("CMsgMACPrepareModeChange");
    ASSERT_NE(made, nullptr);
    // The reference holds the message to the end of the test; `message` below is only another name
    // for the same object.
    MSGI::CMsgRef prepare(made);
    auto& message = static_cast<MACI::CMsgMACPrepareModeChange&>(*made);
    EXPECT_TRUE(message.getToken().isNull());
    message.setRunMode(1);
    message.setSubMode(2);
    const std::string xml = writeXml(message);
    EXPECT_NE(xml.find("RunMode"), std::string::npos);
    EXPECT_NE(xml.find("SubMode"), std::string::npos);
    // The token is a live object reference, not an attribute, so its name must not turn up
    // anywhere in the XML.
    EXPECT_EQ(xml.find("Token"), std::string::npos);

    MSGI::CMsgRef calibrate(MSGI::IMsgFactory::getInstance()->createMessage("CMsgMACSystemDoCalibrate"));
    ASSERT_TRUE(calibrate);
    EXPECT_TRUE(static_cast<const MACI::CMsgMACSystemDoCalibrate&>(*calibrate).getToken().isNull());

    // The two start-up messages have no creator.
    EXPECT_EQ(MSGI::IMsgFactory::getCreator("CMsgMACEnterInitialMode"), nullptr);
    EXPECT_EQ(MSGI::IMsgFactory::getCreator("CMsgMACSystemInitialized"), nullptr);
}

TEST(ModePairText, NamesValidPairsAndTheEndMarkers)
{
    EXPECT_EQ(MACI::formatModePair(0, 0), "Sewing");
    EXPECT_EQ(MACI::formatModePair(1, 1), "Embroidery::Idle");
    EXPECT_EQ(MACI::formatModePair(10, 207), "LAST_RUNMODE::LAST_SUBMODE");
    // Values outside the valid range, here -3 and 900, give the same text as the end markers
    // instead of an empty or partial name.
    EXPECT_EQ(MACI::formatModePair(-3, 900), "LAST_RUNMODE::LAST_SUBMODE");
}

}  // namespace
