#include "UICUtil/CUIActionEditParameter.h"

#include "UICUtil/IUIWinMsgBox.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"

namespace UICUtil {

namespace {

constexpr std::int32_t kNoId = -1;

}  // namespace

CUIActionEditParameter::CUIActionEditParameter(std::int32_t parameterId, std::int32_t boxType)
    : m_parameterId(parameterId), m_boxType(boxType)
{
}

void CUIActionEditParameter::run(float /*context*/)
{
    if (m_parameterId == kNoId) {
        return;
    }
    // Held only when somebody holds it: an action nobody counts is not
    // destroyed by this hold.
    const bool held = referenceCount() > 0;
    if (held) {
        retain();
    }
    const PARI::CParameterRef stored = PARI::getParameter(m_parameterId);
    const PARI::CParameterRef edited(stored ? stored->clone()
                                            : new PARI::CParameter(static_cast<std::uint16_t>(m_parameterId)));
    if (IUIWinMsgBox::show(m_boxType, nullptr, edited, nullptr, "") == IUIWinMsgBox::kConfirmed) {
        sendMsgPARChangeParameter(edited);
    }
    if (held) {
        release();
    }
}

}  // namespace UICUtil
