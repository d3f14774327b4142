// Fixture of the length-measurement tests: the measurement with its configuration and adjuster on the "LMS" thread, fake sensor points, and what it sends.
#pragma once

#include "FakePoints.h"

#include "support/MessageThreadsFixture.h"

#include "LMSFum/CLMSFumConfiguration.h"
#include "LMSFum/CLengthMeasurementSystem.h"
#include "LMSFum/CSensitivityAdjust.h"
#include "LMSI/CMsgLMSValueChanged.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "UMSI/CMsgUMSPositionRegisterWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lengthsensor {

using Lines = std::vector<std::string>;

// Notes "delta <n>", "372 <true|false>" and "register|unregister <window>".
class CLmsListener : public LMSI::CMsgLMSValueChanged::CMsgLMSValueChangedReceiver,
                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                     public UMSI::CMsgUMSPositionRegisterWindow::CMsgUMSPositionRegisterWindowReceiver {
public:
    CLmsListener();
    void onMsgLMSValueChanged(const LMSI::CMsgLMSValueChanged& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgUMSPositionRegisterWindow(const UMSI::CMsgUMSPositionRegisterWindow& message) override;
    Lines take();

private:
    std::mutex m_mutex;
    Lines m_lines;
};

class LengthSensorFixture : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The shipped configuration and set unless replaced before.
    void setConfiguration(const std::string& text);
    void setStoredSet(const std::string& text);
    // Makes, loads, resolves and initialises the three parts on the "LMS"
    // thread; answers whether everything loaded and resolved.
    bool makeLms(bool registerCounter = true);
    void onLms(const std::function<void(LMSFum::CLengthMeasurementSystem&)>& work);
    std::int32_t readDelta();

    void driveStarts();
    void driveState(std::int32_t state);
    void windowEntered(bool inside = true);
    void broadcast(std::int32_t id, PARI::CVariant* value);
    void activate(bool active);
    Lines sent() { return m_listener->take(); }

    static std::string shippedFile(const std::string& relativePath);
    static std::string replaced(std::string text, const std::string& from, const std::string& to);

    OMThread* m_lmsThread{nullptr};
    OMThread* m_listenerThread{nullptr};
    CFakeInput m_counter{0, 65535};
    CFakeAnalogOutput m_channelA{255};
    CFakeAnalogOutput m_channelB{255};
    CFakeDigitalOutput m_filter{1};
    std::unique_ptr<LMSFum::CLMSFumConfiguration> m_configuration;
    std::unique_ptr<LMSFum::CSensitivityAdjust> m_adjust;
    std::unique_ptr<LMSFum::CLengthMeasurementSystem> m_lms;
    std::unique_ptr<CLmsListener> m_listener;
    std::vector<std::string> m_registered;
};

}  // namespace lengthsensor
