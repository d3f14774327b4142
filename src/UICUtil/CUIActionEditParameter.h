// The button action that edits one parameter in a message box (the service window's dealer and date fields) and, when confirmed, asks the owner for the entry.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "UICI/IUIAction.h"

#include <cstdint>

namespace UICUtil {

// The box edits a copy of the current parameter (a new one without value
// when there is none) and the copy is sent as the box left it. An id of -1
// does nothing. While its box is open the action holds itself, since the
// box's loop may take away the widget that ran it.
class CUIActionEditParameter : public UICI::IUIAction,
                               public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CUIActionEditParameter(std::int32_t parameterId, std::int32_t boxType);

    void run(float context) override;
    const char* getClassName() const override { return "CUIActionEditParameter"; }

    std::int32_t id() const { return m_parameterId; }
    std::int32_t boxType() const { return m_boxType; }

private:
    std::int32_t m_parameterId;
    std::int32_t m_boxType;
};

}  // namespace UICUtil
