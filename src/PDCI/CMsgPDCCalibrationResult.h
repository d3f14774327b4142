// The result of one touch-calibration step.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PDCI {

// Created by name (scripts, host); the class remembers the values of the last one delivered.
class CMsgPDCCalibrationResult : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgPDCCalibrationResult() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    // The values of the last one delivered (`seen` false before the first).
    struct SValues {
        std::int32_t msgId{0};
        bool result{false};
        bool seen{false};
    };
    static SValues last();
    std::int32_t getMsgId() const { return m_msgId; }
    void setMsgId(std::int32_t value) { m_msgId = value; }
    bool getResult() const { return m_result; }
    void setResult(bool value) { m_result = value; }

private:
    std::int32_t m_msgId{0};
    bool m_result{false};
};

}  // namespace PDCI
