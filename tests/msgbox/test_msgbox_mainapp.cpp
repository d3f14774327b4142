// The main application's message boxes: the factory it installs, the bus box among its things, and the first start's question (box 11) over the sewing screen.
#include "MsgBoxFixture.h"
#include "UiAppFixture.h"

#include "UICUtil/CUIMsgBusMsgBox.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <atomic>
#include <thread>

namespace msgboxtest {
namespace {

class CSaveRequests : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { ++count; }
    std::atomic<int> count{0};
};

class MsgBoxMainApp : public uiapptest::UiAppFixture {
protected:
    void SetUp() override
    {
        UiAppFixture::SetUp();
        // The boxes' nested loops take their messages from the scripted queue.
        PegThing::setMessageQueue(&m_scripted);
        m_saves = makeOn<CSaveRequests>(makeOwnerThread("Saver"));
        // The setup card makes its save request by the class's name, as the program's start registers it.
        PARI::CMsgPARSaveParameterSettings::registerCreator();
    }
    void TearDown() override
    {
        m_scripted.steps.clear();
        pumpAll();
        PegThing::setMessageQueue(&m_queue);
        m_saves.reset();
        UiAppFixture::TearDown();
    }
    void pumpAll()
    {
        PegMessage message;
        while (m_scripted.PegMessageQueue::pop(message)) {
            m_root->dispatch(message);
        }
        pump();
    }
    void setLanguage(const char* language)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(PARI::CParameterRef(
            new PARI::CParameter(UICI::IUIMainApp::kLanguageParameterId, new PARI::CVariant(language))));
        settle();
    }
    void postTap(int x, int y)
    {
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        down.data = 1;
        m_scripted.post(down);
        PegMessage up(PegMsg::kPointerUp);
        up.point = down.point;
        m_scripted.post(up);
    }
    ::testing::AssertionResult expectBoxScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_MSGBOX_REF_DIR, name, m_screen.getDisplayBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }

    CScriptedQueue m_scripted;
    std::unique_ptr<CSaveRequests> m_saves;
};

TEST_F(MsgBoxMainApp, initialisedApplication_hasTheFactoryAndTheBusBox)
{
    EXPECT_NE(UICUtil::IUIWinMsgBox::factory(), nullptr);
    ASSERT_NE(m_app->busMessageBox(), nullptr);
    EXPECT_TRUE(m_app->busMessageBox()->acceptsId(36));
    m_app->deinitialize(token());
    settle();
    EXPECT_EQ(UICUtil::IUIWinMsgBox::factory(), nullptr);
    m_app->initialize(token());
    settle();
    EXPECT_NE(UICUtil::IUIWinMsgBox::factory(), nullptr);
}

TEST_F(MsgBoxMainApp, undefinedLanguage_firstSewingStartAsksWithBox11_closeReturnsToSewing_laterStartsDoNotAsk)
{
    setLanguage("Undefined");
    bool asked = false;
    bool appLockFree = false;
    m_scripted.steps.push_back([&] {
        asked = true;
        // The box opens from the kit's loop, not inside the application's
        // handler: another thread can take the application's lock.
        std::thread other([&] {
            appLockFree = m_app->getLock().tryLock();
            if (appLockFree) {
                m_app->getLock().unlock();
            }
        });
        other.join();
        idle();
        EXPECT_TRUE(expectBoxScreen("first_start_box11.png"));
        postTap(437 + 19, 3 + 19);
    });
    enter(0);
    pumpAll();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(appLockFree);
    EXPECT_TRUE(m_scripted.steps.empty());
    EXPECT_TRUE(UICI::IUIMainApp::firstStartChecked());
    EXPECT_TRUE(expectBoxScreen("first_start_sewing.png"));
    // The setup card saved the settings when it went.
    settle();
    EXPECT_EQ(m_saves->count, 1);

    m_scripted.steps.push_back([] { ADD_FAILURE() << "a box opened again"; });
    enter(1);
    enter(0);
    pumpAll();
    EXPECT_EQ(m_scripted.steps.size(), 1u);
    EXPECT_TRUE(expectBoxScreen("first_start_sewing.png"));
}

}  // namespace
}  // namespace msgboxtest
