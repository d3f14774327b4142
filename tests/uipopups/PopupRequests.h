// What the pop-ups ask of the machine: the counter resets and the mode changes they request.
#pragma once

#include "MACI/CMsgMACChangeSystemMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "support/CLineLog.h"

#include <string>
#include <vector>

namespace popupstest {

// The counter reset requests and the mode requests, as "<id>=<value>" and "mode <run>/<sub>".
class CPopupRequests : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                       public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver {
public:
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        m_lines.add(std::to_string(parameter->getId()) + "=" + std::to_string(parameter->getValue()->getLong()));
    }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        m_lines.add("mode " + std::to_string(message.getRunMode()) + "/" + std::to_string(message.getSubMode()));
    }
    std::vector<std::string> take() { return m_lines.take(); }

private:
    testsupport::CLineLog m_lines;
};

}  // namespace popupstest
