// Fixture of the needle-swing and fabric-feed tests: each handler on its own thread with the shipped configuration, fake steppers the test ends, shaft windows the test opens, and what the handlers publish.
#pragma once

#include "../commands/CommandsFixture.h"
#include "support/CFakeStepper.h"

#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "FFYOM2/CFFYHandler.h"
#include "NPXI/CMsgNPXStateChanged.h"
#include "NPXOM2/CNPXHandler.h"
#include "PARI/CVariant.h"
#include "UMSI/CMsgUMSPositionSetMaxSpeed.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stepperaxes {

using Lines = std::vector<std::string>;
using Steps = std::vector<std::int32_t>;

// Notes "npx <position or null>" and "ffy <steps or null> <mm or null> org
// <step origin>" for each state, and "<window> min <µs>" and "<window> max
// <rpm>" for the main drive's window requests.
class CPublishedListener : public NPXI::CMsgNPXStateChanged::CMsgNPXStateChangedReceiver,
                           public FFYI::CMsgFFYWorkFeedStateChanged::CMsgFFYWorkFeedStateChangedReceiver,
                           public UMSI::CMsgUMSPositionSetMinWindowTime::CMsgUMSPositionSetMinWindowTimeReceiver,
                           public UMSI::CMsgUMSPositionSetMaxSpeed::CMsgUMSPositionSetMaxSpeedReceiver {
public:
    void onMsgNPXStateChanged(const NPXI::CMsgNPXStateChanged& message) override;
    void onMsgFFYWorkFeedStateChanged(const FFYI::CMsgFFYWorkFeedStateChanged& message) override;
    void onMsgUMSPositionSetMinWindowTime(const UMSI::CMsgUMSPositionSetMinWindowTime& message) override;
    void onMsgUMSPositionSetMaxSpeed(const UMSI::CMsgUMSPositionSetMaxSpeed& message) override;
    Lines takeStates();
    Lines takeWindows();

private:
    std::mutex m_mutex;
    Lines m_states;
    Lines m_windows;
};

class StepperAxesFixture : public cmdtest::CommandsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The handler on its thread, its configuration read from `configuration`
    // (the shipped one when empty); answers what `readConfiguration` answered.
    bool makeNpx(const std::string& configuration = "");
    bool makeFfy(const std::string& configuration = "");
    // Calibrates in the calibration window (opened for it) and ends the run.
    void calibrateNpx();
    void calibrateFfy();
    // Ends every motion the handlers start until both steppers rest.
    void finishMoves();
    // The main shaft enters (or leaves) `window`, `timeUs` long.
    void window(const std::string& name, bool inside, std::int32_t timeUs = 20000);
    // Broadcasts parameter `id` with `value` (null: a parameter without value).
    void broadcast(std::int32_t id, PARI::CVariant* value);
    void onNpx(const std::function<void(NPXOM2::CNPXHandler&)>& work);
    void onFfy(const std::function<void(FFYOM2::CFFYHandler&)>& work);
    // Sends `send(sender)` from the listener thread, as a script or the host
    // would, and ends the motions it starts.
    template <typename Sender, typename Send> void sendFromListener(Send send, bool finish = true)
    {
        runOn(m_listenerThread, [&] {
            Sender sender;
            send(sender);
        });
        if (finish) {
            finishMoves();
        } else {
            settle();
        }
    }
    // Sends a message made as by name (no sender class).
    template <typename Message> void inject(Message* message, bool finish = true)
    {
        runOn(m_listenerThread, [message] {
            MSGI::IMsgSender sender(&Message::getClassChannel());
            sender.send(message);
        });
        if (finish) {
            finishMoves();
        } else {
            settle();
        }
    }
    Lines states() { return m_listener->takeStates(); }
    Lines windows() { return m_listener->takeWindows(); }
    Steps npxMotions() { return m_npxStepper.takeMotions(); }
    Steps ffyMotions() { return m_ffyStepper.takeMotions(); }

    static std::string shippedFile(const std::string& relativePath);

    OMThread* m_npxThread{nullptr};
    OMThread* m_ffyThread{nullptr};
    OMThread* m_listenerThread{nullptr};
    testsupport::CFakeStepper m_npxStepper;
    testsupport::CFakeStepper m_ffyStepper;
    std::unique_ptr<NPXOM2::CNPXHandler> m_npx;
    std::unique_ptr<FFYOM2::CFFYHandler> m_ffy;
    std::unique_ptr<CPublishedListener> m_listener;
};

// Stored objects by class name, read in the XML file dialect.
void setStoredObject(const std::string& className, const std::string& text);
// `text` with the first `from` replaced by `to` (a failed test when absent).
std::string replaced(std::string text, const std::string& from, const std::string& to);

}  // namespace stepperaxes
