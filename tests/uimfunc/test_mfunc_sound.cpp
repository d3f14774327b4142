// The sound player: sound numbers and the sound-output switch, the chosen beep of a change request, the test sound's states, touch and key feedback, and the fabric warning.
#include "MfuncFixture.h"

#include "UICUtil/CUIAudioOutputDevice.h"

#include "ASLI/CMsgASLFabricMovedTooFast.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFWidget.h"
#include "VFM/CKeyCodeHandler.h"
#include "VFM/IVirtualFunctionCB.h"

namespace mfunctest {
namespace {

using UICUtil::CUIAudioOutputDevice;

// Does nothing when its key fires, so a sound heard after the key press cannot come from the
// callback.
class CNoAction : public VFM::IVirtualFunctionCB {
public:
    void onVirtualFunction() override {}
};

// Runs the player on m_thread and drives it from outside, by change requests, keys, clicks and
// playSound. What it sends is read from m_sounds as texts such as "5/1/", beginning with the sound
// number. take also empties the list, so each check sees only the sounds since the previous one.
class UiMfuncSound : public MfuncFixture {
protected:
    void SetUp() override
    {
        MfuncFixture::SetUp();
        m_recorder = std::make_unique<CStateRecorder>();
        m_player = makeOn<CUIAudioOutputDevice>(m_thread);
        m_recorder->watch(*m_player);
        m_recorder->ignoreDrops();
        runOn(m_thread, [&] {
            EXPECT_TRUE(m_player->isReady());
            // Preparing and attaching to the thread come before initialize and start, which the
            // code below sends from outside that thread.
            EXPECT_TRUE(m_player->prepare());
            EXPECT_TRUE(m_player->attachThread(m_thread));
        });
        m_player->initialize(token());
        settle();
        m_player->start();
        settle();
        m_recorder->take();
        // Start-up may not count towards a test, so its transitions and sounds are both thrown
        // away.
        m_sounds->take();
    }
    void TearDown() override
    {
        m_player->deinitialize(token());
        settle();
        m_player->terminate();
        settle();
        destroyOn(m_thread, m_player);
        m_recorder.reset();
        MfuncFixture::TearDown();
    }
    void change(std::int32_t id, std::int32_t value)
    {
        m_changes.sendMsgPARChangeParameter(id, value);
        settle();
    }
    // The switch is a parameter like the others and travels by the same change request; settle
    // makes sure it is in force before the next sound.
    void switchOutput(bool on)
    {
        m_changes.sendMsgPARChangeParameter(CUIAudioOutputDevice::kAudioOutputIsOnId, on);
        settle();
    }
    void play(std::int32_t sound)
    {
        runOn(m_thread, [sound] { CUIAudioOutputDevice::playSound(sound); });
    }
    // Reads the player's own parameter set on the player's thread. The result is -1 when the
    // parameter is unknown or has no value, so a missing one fails the comparison with an expected
    // number.
    std::int32_t stored(std::int32_t id)
    {
        std::int32_t value = -1;
        runOn(m_thread, [&] {
            const PARI::CParameterRef parameter = m_player->parameterSet().getParameter(id);
            if (parameter && parameter->getValue() != nullptr) {
                value = parameter->getValue()->getLong();
            }
        });
        return value;
    }

    std::unique_ptr<CStateRecorder> m_recorder;
    std::unique_ptr<CUIAudioOutputDevice> m_player;
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender m_changes;
};

TEST_F(UiMfuncSound, changingTheStitchBeep_playsTheChosenSoundOnce_andStoresIt_silentlyWithSoundOutputOff)
{
    change(85, 3);
    EXPECT_EQ(m_sounds->take(), Strings{"3/1/"});
    EXPECT_EQ(stored(85), 3);
    // The switch itself is no beep.
    switchOutput(false);
    EXPECT_TRUE(m_sounds->take().empty());
    // With the output off the request is still stored; only the preview is left out.
    change(85, 2);
    EXPECT_TRUE(m_sounds->take().empty());
    EXPECT_EQ(stored(85), 2);
}

TEST_F(UiMfuncSound, soundNumbers_onlyOneToTwelveSound_nineEvenWithSoundOutputOff)
{
    struct SCase {
        bool outputOn;
        std::int32_t sound;
        Strings sent;
    };
    const std::vector<SCase> cases = {
        {true, 0, {}},         {true, 13, {}},      {true, -1, {}},  {true, 5, {"5/1/"}},
        {true, 12, {"12/1/"}}, {true, 9, {"9/1/"}}, {false, 5, {}},  {false, 1, {}},
        {false, 9, {"9/1/"}},  {false, 13, {}},     {false, 12, {}},
    };
    for (const SCase& c : cases) {
        // The switch is set again for every row, so no row depends on the one before, and it makes
        // no sound that could slip into the comparison.
        switchOutput(c.outputOn);
        play(c.sound);
        EXPECT_EQ(m_sounds->take(), c.sent) << "sound " << c.sound << (c.outputOn ? " on" : " off");
    }
}

TEST_F(UiMfuncSound, testSound_sendsSoundFourEvery200MsFromTenUntilEleven_onceEvenWhenStartedTwice_andWithOutputOff)
{
    switchOutput(false);
    play(10);
    // The second start finds the test sound already running: the trace below holds one transition,
    // and the sound does not double.
    play(10);
    EXPECT_EQ(m_recorder->take(), (Strings{"Transition idle->playTestSound", "Exit idle", "Enter playTestSound"}));
    // Three periods of 200 ms. The sound comes with each timeout and not on entering the state,
    // otherwise there would be four of them.
    wait(600);
    EXPECT_EQ(m_sounds->take(), (Strings{"4/1/", "4/1/", "4/1/"}));
    EXPECT_EQ(m_recorder->take(),
              (Strings{"Timeout playTestSound@200", "Transition playTestSound->playTestSound", "Exit playTestSound",
                       "Enter playTestSound", "Timeout playTestSound@200", "Transition playTestSound->playTestSound",
                       "Exit playTestSound", "Enter playTestSound", "Timeout playTestSound@200",
                       "Transition playTestSound->playTestSound", "Exit playTestSound", "Enter playTestSound"}));
    play(11);
    EXPECT_EQ(m_recorder->take(), (Strings{"Transition playTestSound->idle", "Exit playTestSound", "Enter idle"}));
    // Long enough for three more periods, so silence shows that leaving the state also stopped the
    // timer.
    wait(600);
    EXPECT_TRUE(m_sounds->take().empty());
    // Off while idle changes nothing.
    play(11);
    EXPECT_TRUE(m_recorder->take().empty());
}

TEST_F(UiMfuncSound, touchFeedback_takesTheKindFromTheWidgetsUserValue_andAFiredKeyGivesKindZero)
{
    std::unique_ptr<UIF::CUIFPanel> widget = makeOn<UIF::CUIFPanel>(m_thread, 0, 0, 10, 10);
    // 4.7 is kind 4, the lower-thread monitor's beep (88, shipped as 5).
    runOn(m_thread, [&] {
        // The fraction is cut off, not rounded: 4.7 rounded would be kind 5. The value 0.0 below
        // selects kind 0, which plays sound 1.
        widget->setUserValue(4.7f);
        UIF::CUIFWidget::notifyClickListeners(widget.get());
        widget->setUserValue(0.0f);
        UIF::CUIFWidget::notifyClickListeners(widget.get());
    });
    EXPECT_EQ(m_sounds->take(), (Strings{"5/1/", "1/1/"}));
    // A key of a registered function fires: the key click plays kind 0.
    CNoAction callback;
    runOn(m_thread, [&] { m_player->keyCodeHandler()->registerVirtualFunctionCB(72, &callback); });
    key(741, true);
    EXPECT_EQ(m_sounds->take(), Strings{"1/1/"});
    switchOutput(false);
    // The key is let go first, so that the next line is a new press, which would click if the
    // output were on.
    key(741, false);
    key(741, true);
    runOn(m_thread, [&] { UIF::CUIFWidget::notifyClickListeners(widget.get()); });
    EXPECT_TRUE(m_sounds->take().empty());
    // callback lives on this test's stack and must be taken out of the handler before the function
    // returns, or the handler would keep a dangling pointer.
    runOn(m_thread, [&] { m_player->keyCodeHandler()->unregisterVirtualFunctionCB(&callback); });
    destroyOn(m_thread, widget);
}

TEST_F(UiMfuncSound, fabricMovedTooFast_warnsWithSoundTwelve_whileItsBeepTypeIsSet)
{
    ASLI::CMsgASLFabricMovedTooFast::CMsgASLFabricMovedTooFastSender fabric;
    fabric.sendMsgASLFabricMovedTooFast();
    settle();
    EXPECT_EQ(m_sounds->take(), Strings{"12/1/"});
    // Zero silences the warning, and choosing it plays no preview either.
    change(CUIAudioOutputDevice::kFabricTooFastBeepTypeId, 0);
    EXPECT_TRUE(m_sounds->take().empty());
    fabric.sendMsgASLFabricMovedTooFast();
    settle();
    EXPECT_TRUE(m_sounds->take().empty());
    // Choosing it again previews the warning.
    change(CUIAudioOutputDevice::kFabricTooFastBeepTypeId, 1);
    EXPECT_EQ(m_sounds->take(), Strings{"12/1/"});
}

TEST_F(UiMfuncSound, aFloodOfSounds_whileTheListenerIsBusy_leavesTheLastMessagesOfThePoolToTheProgram)
{
    OMOSEventFlag& busy = makeFlag();
    // Blocks the peer thread until the flag is signalled, so the messages sent meanwhile pile up
    // and are not returned to the pool.
    postTo(m_peerThread, [&busy] { busy.wait(); });
    runOn(m_thread, [] {
        // The loop runs as one piece of work on the player's thread. Sound 9 is used because it
        // does not depend on the output switch.
        for (int i = 0; i < 100; ++i) {
            CUIAudioOutputDevice::playSound(CUIAudioOutputDevice::kAlwaysSound);
        }
    });
    busy.signal();
    settle();
    const std::size_t heard = m_sounds->take().size();
    EXPECT_GT(heard, 0u);
    // Fewer sounds than the pool has messages: the player gave up sending before the pool was
    // empty, and the surplus sounds were dropped, not queued for later.
    EXPECT_LT(heard, AODI::CMsgAODStartPlayingWaveFile::getClassPool().getCount());
    // Once the listener has caught up the player sounds again.
    play(CUIAudioOutputDevice::kAlwaysSound);
    EXPECT_EQ(m_sounds->take(), Strings{"9/1/"});
}

}  // namespace
}  // namespace mfunctest
