// Whether the module's axis sensors work.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYModuleSensorsState : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYModuleSensorsStateReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYModuleSensorsStateReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYModuleSensorsState(const CMsgEBYModuleSensorsState& message) = 0;
    };

    CMsgEBYModuleSensorsState() = default;

    // "XSensorIsOk", "YSensorIsOk".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYModuleSensorsStateReceiver&>(receiver).onMsgEBYModuleSensorsState(*this);
    }

    bool getXSensorIsOk() const { return m_xSensorIsOk; }
    void setXSensorIsOk(bool value) { m_xSensorIsOk = value; }
    bool getYSensorIsOk() const { return m_ySensorIsOk; }
    void setYSensorIsOk(bool value) { m_ySensorIsOk = value; }

private:
    bool m_xSensorIsOk{false};
    bool m_ySensorIsOk{false};
};

}  // namespace EBYI
