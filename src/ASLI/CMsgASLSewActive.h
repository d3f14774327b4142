// Whether regulated sewing is active. Only made by name (scripts, host link); no component sends or receives it.
#pragma once

#include "MSGI/MessageClass.h"

namespace ASLI {

class CMsgASLSewActive : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgASLSewActive() = default;

    // "Active".
    void describe(SERI::ISerContext& context) override;
    // Nothing receives it: a receiver that registers on the channel anyway hears nothing.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    bool isActive() const { return m_active; }
    void setActive(bool value) { m_active = value; }

private:
    bool m_active{false};
};

}  // namespace ASLI
