// Whether a bobbin was recognised; made only by name (a host or a script), received by no component.
#pragma once

#include "MSGI/MessageClass.h"

namespace IOPI {

class CMsgIOPBobbinRecognition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgIOPBobbinRecognition() = default;

    // "BobbinRecognised", mandatory.
    void describe(SERI::ISerContext& context) override;
    // There is no receiver class.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    bool isBobbinRecognised() const { return m_bobbinRecognised; }

private:
    bool m_bobbinRecognised{false};
};

}  // namespace IOPI
