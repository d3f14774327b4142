// Fixture of the thread-tension tests: the handler on its "TTA" thread with the shipped configuration, a fake stepper the test ends, and parameter broadcasts.
#pragma once

#include "../commands/CommandsFixture.h"
#include "support/CFakeStepper.h"
#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "TTANG1/CTTAHandler.h"
#include "PARI/CVariant.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tensiontest {

using Lines = std::vector<std::string>;

// A stepper point that records the step counts of its motions; each motion
// ends when the test says so.
using CFakeTensionStepper = testsupport::CFakeStepper;

// Notes each stepper state as "<position or null> <min>..<max> <tension state>".
class CStateListener : public TTAI::CMsgTTAStepperStateChanged::CMsgTTAStepperStateChangedReceiver {
public:
    void onMsgTTAStepperStateChanged(const TTAI::CMsgTTAStepperStateChanged& message) override;
    Lines take();

private:
    std::mutex m_mutex;
    Lines m_states;
};

class TensionFixture : public cmdtest::CommandsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The handler on "TTA", its configuration read from `configuration` (the
    // shipped one when empty); answers what `readConfiguration` answered.
    bool makeHandler(const std::string& configuration = "");
    // Calibrates and ends the calibration run.
    void calibrate();
    // Ends every motion the handler starts until the stepper rests.
    void finishMoves();
    // Broadcasts parameter `id` with `value` (null: a parameter without value).
    void broadcast(std::int32_t id, PARI::CVariant* value);
    void onHandler(const std::function<void(TTANG1::CTTAHandler&)>& work);
    // Sends `message` from the listener thread, as a script or the host
    // would, and ends the motions it starts.
    template <typename Message> void inject(Message* message)
    {
        runOn(m_listenerThread, [message] {
            MSGI::IMsgSender sender(&Message::getClassChannel());
            sender.send(message);
        });
        finishMoves();
    }
    Lines states() { return m_listener->take(); }
    std::vector<std::int32_t> motions() { return m_stepper.takeMotions(); }

    static std::string shippedFile(const std::string& relativePath);

    OMThread* m_ttaThread{nullptr};
    OMThread* m_listenerThread{nullptr};
    CFakeTensionStepper m_stepper;
    std::unique_ptr<TTANG1::CTTAHandler> m_handler;
    std::unique_ptr<CStateListener> m_listener;
};

// Stored objects by class name, read in the XML file dialect.
void setStoredObject(const std::string& className, const std::string& text);

}  // namespace tensiontest
