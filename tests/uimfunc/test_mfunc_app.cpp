// The main application's machine functions, favourite key and knob entry: machine keys in the sewing screen area, the locked machine, and the favourite buttons windows register.
#include "../uiapp/UiAppFixture.h"

#include "UICUtil/CUIAudioOutputDevice.h"
#include "UICUtil/CUIFavoriteFunction.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UIM43/popups/CUIWinSystemMode.h"

#include "KICI/CMsgKICKeyStateChanged.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFActionButton.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"

#include <mutex>
#include <string>
#include <vector>

namespace uiapptest {
namespace {

using Strings = std::vector<std::string>;

// The mode changes the screens ask for, as "<run mode>::<sub mode>".
class CModeRequests : public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver {
public:
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        // The message arrives on the peer thread while the test body reads the list from its own,
        // so both sides take the lock.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_seen.push_back(std::to_string(message.getRunMode()) + "::" + std::to_string(message.getSubMode()));
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Strings taken;
        // The swap empties the list, so each call returns just the requests since the previous
        // one. That is why a test can expect "1::0" again after a second tap without clearing
        // anything.
        taken.swap(m_seen);
        return taken;
    }

private:
    std::mutex m_mutex;
    Strings m_seen;
};

class CClickLog : public UIF::IUIFActionCB {
public:
    // The log is held by reference and must outlive the action; here it is a member of the
    // fixture.
    CClickLog(std::string name, Strings& log) : m_name(std::move(name)), m_log(log) {}
    void execute(UIF::CUIFWidget* /*widget*/) override { m_log.push_back(m_name); }

private:
    std::string m_name;
    Strings& m_log;
};

// The shipped keys of the functions the main application and the sewing area map.
VFM::CKeyCodeMap::Entries shippedKeys()
{
    VFM::CKeyCodeMap::Entries entries;
    // Each pair is a function and its key code, and the tests tap the code: 800 raises function
    // 22, 507 raises 46, and 0 raises 39. All are entered for the press, so a release raises no
    // function.
    for (const auto& [function, key] :
         std::vector<std::pair<std::uint16_t, std::uint16_t>>{{14, 3}, {22, 800}, {46, 507}, {41, 523}, {39, 0}}) {
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(function, std::vector<std::uint16_t>{key}, true, 0,
                                                                  std::vector<std::uint16_t>{}));
    }
    return entries;
}

class UiMfuncApp : public UiAppFixture {
protected:
    void SetUp() override
    {
        // The key map is created before the base fixture sets up and destroyed after that has torn
        // down, so it exists for as long as the application does.
        ASSERT_NE(VFM::CKeyCodeMap::createInstance(shippedKeys()), nullptr);
        UiAppFixture::SetUp();
        m_peer = makeOwnerThread("Peer", 14);
        m_requests = makeOn<CModeRequests>(m_peer);
    }
    void TearDown() override
    {
        // The receiver goes first, on the thread it was made on, while that thread still runs.
        destroyOn(m_peer, m_requests);
        // These are the codes from shippedKeys(). Each is reported released so that no key stays
        // down past the test; a key added to the map belongs here too.
        for (std::int32_t code : {3, 800, 507, 523, 0}) {
            m_keys.sendMsgKICKeyStateChanged(code, false);
        }
        settle();
        UiAppFixture::TearDown();
        VFM::CKeyCodeMap::destroyInstance();
        // The current system mode is kept statically, so without the reset a test that stops while
        // the machine is locked would pass sub mode 181 on to the next one.
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    }
    void tap(std::int32_t code)
    {
        // Press and release are settled separately, so the press is handled completely before the
        // key goes up. The release also makes the next tap of the same code a change of state
        // again.
        m_keys.sendMsgKICKeyStateChanged(code, true);
        settle();
        m_keys.sendMsgKICKeyStateChanged(code, false);
        settle();
        pump();
    }
    UIF::CUIFActionButton* button(std::int16_t x, const char* name)
    {
        // The buttons are 40 wide, so the places 10, 60 and 110 used below leave a gap of 10
        // between neighbours.
        auto* made = new UIF::CUIFActionButton(x, 10, 40, 40);
        made->addClickAction(new CClickLog(name, m_clicks));
        m_root->add(made);
        pump();
        return made;
    }
    void runAction(UICI::IUIAction* action)
    {
        // The action runs on the window thread, held by one reference for the length of the call.
        // The release may end its life, so a caller must not use the pointer afterwards.
        runOn(m_thread, [action] {
            action->retain();
            action->execute(nullptr);
            action->release();
        });
    }

    OMThread* m_peer{nullptr};
    std::unique_ptr<CModeRequests> m_requests;
    KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender m_keys;
    Strings m_clicks;
};

TEST_F(UiMfuncApp, machineKeysInTheSewingArea_askForEmbroideryAndSetup_andNothingWhileTheMachineIsLocked)
{
    enter(0);
    tap(800);
    tap(507);
    // Key 800 asks for run mode 1 and key 507 for run mode 3 with sub mode 183, in the order of
    // the taps.
    EXPECT_EQ(m_requests->take(), (Strings{"1::0", "3::183"}));
    // Sub mode 181 is the locked machine. The same key 800 that asked for a mode above now has to
    // ask for none.
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(0, 181);
    settle();
    tap(800);
    EXPECT_TRUE(m_requests->take().empty());
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(0, 0);
    settle();
    // Under the setup screen the setup area's own mapping takes the embroidery key, asked for once: the sewing
    // area's rest.
    enter(3, 1);
    tap(800);
    EXPECT_EQ(m_requests->take(), Strings{"1::0"});
    enter(0);
    tap(800);
    // Exactly one request again: going to the setup screen and back must not leave the sewing
    // area's mapping in place twice.
    EXPECT_EQ(m_requests->take(), Strings{"1::0"});
}

TEST_F(UiMfuncApp, theMainApplicationBuildsTheSharedObjects_andHandsOutItsKnobEntry)
{
    EXPECT_NE(m_app->mieMapAction(), nullptr);
    EXPECT_NE(m_app->soundPlayer(), nullptr);
    EXPECT_EQ(UICUtil::CUIAudioOutputDevice::instance(), m_app->soundPlayer());
    EXPECT_EQ(UICUtil::CUIFavoriteFunction::instance(), m_app->favoriteFunction());
    ASSERT_NE(m_app->knob(1), nullptr);
    EXPECT_EQ(m_app->knob(2)->encoderCode(), 2);
    // Only knobs 1 and 2 are expected; another number gives null, so a caller has to check before
    // using the result.
    EXPECT_EQ(m_app->knob(3), nullptr);
    // The windows bind the knobs through the entry.
    runAction(m_app->mieMapAction()->createActionPushNULLAction(2));
    runOn(m_thread, [&] { EXPECT_EQ(m_app->knob(2)->stackSize(), 1u); });
    runAction(m_app->mieMapAction()->createActionPopAction(2));
    runOn(m_thread, [&] { EXPECT_EQ(m_app->knob(2)->stackSize(), 0u); });
}

TEST_F(UiMfuncApp, favoriteKey_clicksTheFirstShownButtonOfTheChosenNumber_andTriesNoOther)
{
    enter(0);
    UIF::CUIFActionButton* first = button(10, "first");
    UIF::CUIFActionButton* second = button(60, "second");
    UIF::CUIFActionButton* other = button(110, "other");
    // This one is registered before the others but under number 1, so a click on "first" shows
    // that the number is matched and not just the oldest registration taken. Within number 5 the
    // order of the next two lines decides.
    runAction(UICUtil::CUIFavoriteFunction::createActionRegisterWidget(1, other));
    runAction(UICUtil::CUIFavoriteFunction::createActionRegisterWidget(5, first));
    runAction(UICUtil::CUIFavoriteFunction::createActionRegisterWidget(5, second));
    // Without a chosen favourite the key performs number 5.
    EXPECT_EQ(UICUtil::CUIFavoriteFunction::currentFavorite(), 5);
    tap(3);
    EXPECT_EQ(m_clicks, Strings{"first"});
    m_clicks.clear();
    // The first one is disabled: nothing, and the second is not tried.
    first->model()->setEnabled(false);
    tap(3);
    EXPECT_TRUE(m_clicks.empty());
    // Its window hides it: its registrations go, and the second is the first of 5.
    runAction(UICUtil::CUIFavoriteFunction::createActionUnregisterWidget(first));
    tap(3);
    EXPECT_EQ(m_clicks, Strings{"second"});
    m_clicks.clear();
    runAction(UICUtil::CUIFavoriteFunction::createActionUnregisterWidget(second));
    // The button under number 1 is still registered here, so the empty log shows that the key does
    // not fall back to another number.
    tap(3);
    EXPECT_TRUE(m_clicks.empty());
    // The last registration is taken back before the buttons are deleted, so none is left pointing
    // to a deleted widget.
    runAction(UICUtil::CUIFavoriteFunction::createActionUnregisterWidget(other));
    for (UIF::CUIFActionButton* made : {first, second, other}) {
        // Each button leaves the root before its deletion, so the root keeps no child that is
        // gone.
        m_root->remove(made);
        delete made;
    }
}

TEST_F(UiMfuncApp, debugWelcomeText_theHelpKeyTogglesTheMachineStateView)
{
    enter(0);
    const auto welcome = [this](const char* text) {
        // The text arrives as a parameter change, the way the application learns of a new welcome
        // text, and is settled and pumped before the next key.
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(UIM43::CUIMainApp::kWelcomeTextId, new PARI::CVariant(text))));
        settle();
        pump();
    };
    // With this text key 0, which raises function 39, opens the view on the first tap and closes
    // it on the second.
    welcome("VORNA");
    tap(0);
    ASSERT_TRUE(m_app->systemModeWindow()->isOpen());
    EXPECT_EQ(m_app->systemModeWindow()->shownSubMode(), UICUtil::IUIWinSystemMode::kLastSubMode);
    tap(0);
    EXPECT_FALSE(m_app->systemModeWindow()->isOpen());
    // Any other text gives the key back to the context help.
    welcome("Welcome");
    tap(0);
    // The view was already closed, so this shows that the tap no longer opens it.
    EXPECT_FALSE(m_app->systemModeWindow()->isOpen());
}

}  // namespace
}  // namespace uiapptest
