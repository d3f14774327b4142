// A main drive for the regulated-sewing tests: notes every move, too-fast report and parameter request, and answers the moves as told.
#pragma once

#include "support/CLineLog.h"
#include "support/CStateRecorder.h"

#include "ASL/CAslConfigurations.h"
#include "ASLI/CMsgASLFabricMovedTooFast.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSResult.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace regulatortest {

// Lines: "move <window> <softStop> <rotations> <speed>" (a run without target
// shows the window as "-"), "tooFast", "change <id> <value>". A move to a
// window is answered as reached (State 0) at once unless answers are off or
// the next one is to be blocked; a run without target is answered as running
// (State 1). Each line also goes to the recorder, if one is given, so that
// moves and states form one sequence: the receivers are synchronous, so a
// line is written inside the send that caused it.
class CMainDriveStandIn : public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowReceiver,
                          public UMSI::CMsgUMSResult::CMsgUMSResultSender,
                          public ASLI::CMsgASLFabricMovedTooFast::CMsgASLFabricMovedTooFastReceiver,
                          public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    explicit CMainDriveStandIn(CStateRecorder* recorder = nullptr, std::int32_t servedId = 292) : m_recorder(recorder)
    {
        UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowReceiver::setSynchronous(true);
        ASLI::CMsgASLFabricMovedTooFast::CMsgASLFabricMovedTooFastReceiver::setSynchronous(true);
        PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver::setSynchronous(true);
        setServing(servedId, true);
    }

    void onMsgUMSMoveToWindow(const UMSI::CMsgUMSMoveToWindow& message) override
    {
        const std::string& window = message.getWindowName();
        add("move " + (window.empty() ? std::string("-") : window) + " " + (message.getSoftStop() ? "1" : "0") + " " +
            std::to_string(message.getRotations()) + " " + std::to_string(message.getSpeed()));
        const auto id = static_cast<std::int32_t>(message.getSequenceNumber());
        std::int32_t state = 0;
        std::int32_t reason = 5;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_lastId = id;
            if (m_refuseReason != 0) {
                state = -1;
                reason = m_refuseReason;
            } else if (m_blockReason != 0) {
                state = -1;
                reason = m_blockReason;
                m_blockReason = 0;
            } else if (window.empty()) {
                state = 1;
                reason = 0;
            } else if (!m_answer) {
                return;
            }
        }
        sendMsgUMSResult(id, state, 0, reason);
    }
    void onMsgASLFabricMovedTooFast(const ASLI::CMsgASLFabricMovedTooFast& /*message*/) override { add("tooFast"); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        if (parameter && parameter->getValue() != nullptr) {
            add("change " + std::to_string(parameter->getId()) + " " +
                (parameter->getValue()->getBool() ? "true" : "false"));
        }
    }

    // Moves to a window are answered as reached (true) or not at all.
    void setAnswering(bool on)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_answer = on;
    }
    // The next move is answered State -1 with `reason`.
    void blockNext(std::int32_t reason)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_blockReason = reason;
    }
    // Every move from now on is answered State -1 with `reason` (0: no more).
    void refuseEvery(std::int32_t reason)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_refuseReason = reason;
    }
    // Answers the latest move now (from the test's thread).
    void answerLast(std::int32_t state, std::int32_t reason)
    {
        std::int32_t id = 0;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            id = m_lastId;
        }
        sendMsgUMSResult(id, state, 0, reason);
    }

    testsupport::CLineLog m_lines;

private:
    void add(const std::string& line)
    {
        m_lines.add(line);
        if (m_recorder != nullptr) {
            m_recorder->note(line);
        }
    }

    CStateRecorder* m_recorder;
    std::mutex m_mutex;
    bool m_answer{true};
    std::int32_t m_blockReason{0};
    std::int32_t m_refuseReason{0};
    std::int32_t m_lastId{0};
};

// Settings chosen so that the numbers are easy: 1 mm per telegram at 2 mm
// stitches asks for 3000 rpm; stitches of 1 to 4 mm.
inline void configureRegulation(ASL::CAslConfigurations& configuration)
{
    configuration.values().stitchLengthMin = 1000;
    configuration.values().stitchLengthMax = 4000;
    ASL::CGetSensorDataConfig::SValues& v = configuration.sensorDataValues();
    v.boostStartOffsetBaseMode1 = 15.0F;
    v.boostStartOffsetBaseMode2 = 15.0F;
    v.boostStartOffsetDyn = 1.0F;
    v.boostOffsetReduction = 0.5F;
    v.filterDefaultLenMode1 = 4;
    v.filterDefaultLenMode2 = 4;
    v.boostStartStopDetect = 3;
    v.baseResolution = 1.0F;
    v.machineDelayTimeQuad = 0.0F;
    v.speedSwitchToShotMode = 150;
    v.speedSwitchToContMode = 250;
    v.ssuSwitchOffSpeed = 0.1F;
    v.maxSpeedMainDrive = 1000;
    v.minSpeedMainDrive = 100;
    v.speedChangeHysteresis = 20;
    v.decelerationBreakOn = false;
    v.telegramValid = 1.0F;
    configuration.sewWithZrgValues() = ASL::CSewWithZrgConfig::SValues{8000, 4, 400};
    configuration.notifySensorDataUser();
}

}  // namespace regulatortest
