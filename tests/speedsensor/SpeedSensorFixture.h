// The manual speed sensor on its own thread with stand-in inputs, a peer that plays the upper-shaft control and the screens, and the shipped configuration.
#pragma once

#include "support/CTextPersistence.h"
#include "support/MessageThreadsFixture.h"
#include "MSSOM2/CManualSpeedSensor.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IDigitalInput.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "MSSI/CMsgMSSToggleStopPosition.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UICI/CMsgUICMessageBoxClose.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "USSI/CMsgUSSState.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace speedsensortest {

using Strings = std::vector<std::string>;

// An input whose reading the test sets.
template <typename Base> class CSetInput : public Base {
public:
    CSetInput(std::int32_t min, std::int32_t max) : m_min(min), m_max(max) {}
    std::int32_t getMaxRange() override { return m_max; }
    std::int32_t getMinRange() override { return m_min; }
    bool isAvailable() override { return true; }
    bool open() override { return true; }
    bool close() override { return true; }
    void set(std::int32_t value) { m_value = value; }
    void setRange(std::int32_t min, std::int32_t max)
    {
        m_min = min;
        m_max = max;
    }

protected:
    std::int32_t m_min;
    std::int32_t m_max;
    std::atomic<std::int32_t> m_value{0};
};

class CAnalogPoint : public CSetInput<IOPI::IAnalogInput> {
public:
    using CSetInput::CSetInput;
    bool read(std::int32_t& value, std::uint16_t /*filterCount*/) override
    {
        value = m_value;
        return true;
    }
};

class CDigitalPoint : public CSetInput<IOPI::IDigitalInput> {
public:
    CDigitalPoint() : CSetInput(0, 1) {}
    bool read(std::int32_t& value) override
    {
        value = m_value;
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }
};

// Everything the sensor tells the others, as lines ("set 1/49", "param
// 141=100", "key 12 on", "box Footcontrol connected", "close", "toggle",
// "change 827=3"); and the senders of what the others tell it.
class CPeer : public MSSI::CMsgMSSSet::CMsgMSSSetReceiver,
              public MSSI::CMsgMSSToggleStopPosition::CMsgMSSToggleStopPositionReceiver,
              public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver,
              public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver,
              public UICI::CMsgUICMessageBoxClose::CMsgUICMessageBoxCloseReceiver,
              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
              public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
              public MSSI::CMsgMSSResult::CMsgMSSResultSender,
              public USSI::CMsgUSSState::CMsgUSSStateSender,
              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
              public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
              public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender {
public:
    static constexpr std::int32_t kKickBackKey = 12;

    CPeer();

    void onMsgMSSSet(const MSSI::CMsgMSSSet& message) override;
    void onMsgMSSToggleStopPosition(const MSSI::CMsgMSSToggleStopPosition& message) override;
    void onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message) override;
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override;
    void onMsgUICMessageBoxClose(const UICI::CMsgUICMessageBoxClose& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;

    Strings take();
    // The sequence number of the last request heard.
    std::int32_t lastRequestId() const { return m_lastRequestId; }

private:
    void add(const std::string& line);

    std::mutex m_mutex;
    Strings m_lines;
    std::atomic<std::int32_t> m_lastRequestId{0};
};

class SpeedSensorFixture : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the shipped object of `className` (a file below the data folder).
    static void storeShipped(const std::string& className, const std::string& relativePath);
    // Replaces the stored configuration of the sensor or its foot-control observer.
    static void storeText(const std::string& className, const std::string& text);
    // The shipped sensor configuration with `from` replaced by `to`.
    static std::string shippedSensorWith(const std::string& from, const std::string& to);

    // Makes the sensor on its thread and takes it through relations,
    // configuration and initialisation; answers the configuration's result.
    bool makeSensor();
    void destroySensor();

    // What the peer sends, each followed by the threads coming to rest.
    void result(std::int32_t id, std::int32_t state);
    void activate(std::int32_t state = MSSOM2::CManualSpeedSensor::kActivate) { result(0, state); }
    void clock(bool active);
    void broadcast(std::int32_t id, std::int32_t value);
    void broadcastBool(std::int32_t id, bool value);
    void requestBool(std::int32_t id, bool value);
    void runMode(std::int32_t mode);
    void key(std::int32_t code, bool pressed);
    // Sets the pedal (or slider) and lets one polling period pass.
    void pedal(std::int32_t reading);
    void slider(std::int32_t reading);
    void plug(bool connected);

    bool inState(MSSOM2::CMSSState::EId state);
    Strings took() { return m_peer->take(); }

    OMThread* m_mss{nullptr};
    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CPeer> m_peer;
    std::unique_ptr<MSSOM2::CManualSpeedSensor> m_sensor;
    KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender m_keys;
    // The points of the shipped configuration, on the shipped ranges.
    CAnalogPoint m_footControl{0, 1023};
    CAnalogPoint m_slider{0, 1023};
    CDigitalPoint m_connected;
    bool m_registerSlider{true};
};

}  // namespace speedsensortest
