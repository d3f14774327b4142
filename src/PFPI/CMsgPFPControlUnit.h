// Switches the presser-foot control unit on or off.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PFPI {

class CMsgPFPControlUnit : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgPFPControlUnit() = default;

    // "Active".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    bool getActive() const { return m_active; }
    void setActive(bool value) { m_active = value; }

private:
    bool m_active{false};
};

}  // namespace PFPI
