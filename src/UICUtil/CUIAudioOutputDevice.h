// The user interface's one sound player: turns sound requests, touch and key feedback and the stitch regulator's warning into sound numbers for the audio output, and keeps the user's sound settings (set "UIIBeepTypes").
#pragma once

#include "UICUtil/CUIAudioOutputDeviceStates.h"

#include "AODI/CMsgAODStartPlayingWaveFile.h"
#include "ASLI/CMsgASLFabricMovedTooFast.h"
#include "PARI/CPublicParamSetPacker.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIReactiveAndMsgHandler.h"
#include "VFM/IAudioFeedback.h"

#include <cstdint>
#include <memory>

namespace VFM {
class CKeyCodeHandler;
}

namespace UICUtil {

// One instance, on the window thread. The audio output itself lies outside:
// it only receives `CMsgAODStartPlayingWaveFile` (SoundEnum, Repeat 1, no
// file name). Sounds 1 to 12: 9 always sounds, 10 and 11 start and stop the
// test sound (4 every 200 ms, whether sound output is on or not), the others
// only while parameter 84 is on. Feedback kinds 0 to 9 take their sound
// number from the set (kind 9: the fabric warning 12, when not 0).
class CUIAudioOutputDevice : public UICI::IUIReactiveAndMsgHandler,
                             public PARI::CPublicParamSetPacker::CPublicParamSetPackerCB,
                             public ASLI::CMsgASLFabricMovedTooFast::CMsgASLFabricMovedTooFastReceiver,
                             public AODI::CMsgAODStartPlayingWaveFile::CMsgAODStartPlayingWaveFileSender {
public:
    class CActionPlaySound;
    class CKeyStrokeAction;
    class CVFMAudioFeedBack;

    static constexpr const char* kSetName = "UIIBeepTypes";
    static constexpr std::int32_t kAudioOutputIsOnId = 84;
    static constexpr std::int32_t kFabricTooFastBeepTypeId = 101;
    static constexpr std::int32_t kFirstSound = 1;
    static constexpr std::int32_t kTestSound = 4;
    static constexpr std::int32_t kAlwaysSound = 9;
    static constexpr std::int32_t kTestSoundOn = 10;
    static constexpr std::int32_t kTestSoundOff = 11;
    static constexpr std::int32_t kFabricTooFastSound = 12;
    static constexpr std::int32_t kLastSound = 12;
    static constexpr std::int32_t kFeedbackKinds = 10;
    static constexpr std::int32_t kFabricTooFastKind = 9;
    static constexpr std::uint32_t kTestSoundPeriodMs = 200;

    // A second player asserts.
    explicit CUIAudioOutputDevice(OMThread* thread = nullptr);
    ~CUIAudioOutputDevice() override;

    static CUIAudioOutputDevice* instance();
    // A new action (count 0) that plays `sound`, or null without a player.
    static UICI::IUIAction* createActionPlaySound(std::int32_t sound);
    static void playSound(std::int32_t sound);
    static void playKeyFeedback(std::int32_t kind);
    // True without a player, a set or a bool parameter 84.
    static bool isAudioOutputOn();
    // The set's parameter of each feedback kind (0 to 9), or 0.
    static std::int32_t feedbackParameterId(std::int32_t kind);

    // Makes the key-stroke action, the key-code handler and the key feedback.
    bool isReady() override;
    // Loads the set and publishes its parameters.
    bool prepare() override;
    // Binds the key-code handler to `thread` too and starts it.
    bool attachThread(OMThread* thread) override;
    // Touches and fired keys sound from here on.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void terminateThings() override;

    // The beep a request chooses sounds once; the request goes on unchanged.
    PARI::CParameterRef filterRequest(const PARI::CParameterRef& requested) override;
    void onMsgASLFabricMovedTooFast(const ASLI::CMsgASLFabricMovedTooFast& message) override;

    // The state chart's action: one test sound.
    void sendTestSound();

    PARI::CPublicParamSetPacker& parameterSet() { return *m_set; }
    VFM::CKeyCodeHandler* keyCodeHandler() const { return m_handler.get(); }
    const char* getName() const override { return "CUIAudioOutputDevice"; }
    const char* getReactiveName() const override { return "CUIAudioOutputDevice"; }

    CUIAudioOutputDevice_idle m_idle;
    CUIAudioOutputDevice_playTestSound m_playTestSound;

private:
    void send(std::int32_t sound);
    // The parameter's effective value as a whole number, when it is numeric.
    bool readNumber(std::int32_t id, std::int32_t& number) const;
    void queueTestSound(bool on);
    // The fabric warning, when the fabric beep type is set and sound output is on.
    void warnFabricTooFast(std::int32_t beepType);

    std::unique_ptr<PARI::CPublicParamSetPacker> m_set;
    CKeyStrokeAction* m_keyStroke{nullptr};
    std::unique_ptr<VFM::CKeyCodeHandler> m_handler;
    std::unique_ptr<CVFMAudioFeedBack> m_feedback;
    bool m_clickListening{false};
};

// Plays its sound when run.
class CUIAudioOutputDevice::CActionPlaySound : public UICI::IUIAction {
public:
    CActionPlaySound(std::int32_t sound, CUIAudioOutputDevice* player);
    void run(float context) override;

private:
    std::int32_t m_sound;
    CUIAudioOutputDevice* m_player;
};

// Run with every clicked widget: the widget's user value is its feedback kind.
class CUIAudioOutputDevice::CKeyStrokeAction : public UICI::IUIAction {
public:
    explicit CKeyStrokeAction(CUIAudioOutputDevice* player);
    void execute(UIF::CUIFWidget* widget) override;
    void run(float context) override;

private:
    CUIAudioOutputDevice* m_player;
};

// The click of a fired machine key (kind 0).
class CUIAudioOutputDevice::CVFMAudioFeedBack : public VFM::IAudioFeedback {
public:
    explicit CVFMAudioFeedBack(CUIAudioOutputDevice* player);
    void playKeyFeedback(bool pressed) override;

private:
    CUIAudioOutputDevice* m_player;
};

}  // namespace UICUtil
