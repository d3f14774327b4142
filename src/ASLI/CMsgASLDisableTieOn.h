// Whether the tie-on stitches are left out. Only made by name (scripts, host link); no component sends or receives it.
#pragma once

#include "MSGI/MessageClass.h"

namespace ASLI {

class CMsgASLDisableTieOn : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgASLDisableTieOn() = default;

    // "Disable".
    void describe(SERI::ISerContext& context) override;
    // Nothing receives it: a receiver that registers on the channel anyway hears nothing.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    bool isDisable() const { return m_disable; }
    void setDisable(bool value) { m_disable = value; }

private:
    bool m_disable{false};
};

}  // namespace ASLI
