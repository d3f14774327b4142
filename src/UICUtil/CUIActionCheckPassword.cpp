#include "UICUtil/CUIActionCheckPassword.h"

#include "UICUtil/IUIWinMsgBox.h"

#include "OSSI/Assert.h"
#include "PARI/CVariant.h"

namespace UICUtil {

namespace {

constexpr const char* kCUIActionCheckPasswordSource = "CUIActionCheckPassword";
constexpr std::int32_t kLineNoCode = 50;

}  // namespace

CUIActionCheckPassword::CUIActionCheckPassword(const char* code, UIF::IUIFActionCB* acceptAction,
                                               UIF::IUIFActionCB* cancelAction)
{
    if (VXK_CHECK(code != nullptr, kCUIActionCheckPasswordSource, kLineNoCode)) {
        m_code.reset(new PARI::CParameter(kCodeParameterId, new PARI::CVariant(code)));
    } else {
        m_code.reset(new PARI::CParameter(kCodeParameterId));
    }
    UIF::replaceHeld(m_accept, acceptAction);
    UIF::replaceHeld(m_cancel, cancelAction);
}

CUIActionCheckPassword::~CUIActionCheckPassword()
{
    UIF::replaceHeld(m_accept, static_cast<UIF::IUIFActionCB*>(nullptr));
    UIF::replaceHeld(m_cancel, static_cast<UIF::IUIFActionCB*>(nullptr));
}

bool CUIActionCheckPassword::isCode(const PARI::CParameterRef& entered) const
{
    if (!PARI::isParameterValueSet(entered) || !PARI::isParameterValueSet(m_code)) {
        return false;
    }
    const PARI::CVariant* const text = entered->getValue();
    const PARI::CVariant* const code = m_code->getValue();
    // An empty code opens nothing. `==` on the texts compares the length and
    // every byte, blanks and zero bytes included.
    return text->isString() && code->isString() && !code->getString().empty() && text->getString() == code->getString();
}

void CUIActionCheckPassword::execute(UIF::CUIFWidget* widget)
{
    // The box's loop may take away the widget that holds this action.
    const bool held = referenceCount() > 0;
    if (held) {
        retain();
    }
    const PARI::CParameterRef entered(new PARI::CParameter(kCodeParameterId, new PARI::CVariant("")));
    if (IUIWinMsgBox::show(kBoxType, kBoxText, entered, nullptr, "") != IUIWinMsgBox::kConfirmed) {
        if (m_cancel != nullptr) {
            m_cancel->execute(widget);
        }
    } else if (isCode(entered) && m_accept != nullptr) {
        m_accept->execute(widget);
    }
    if (held) {
        release();
    }
}

}  // namespace UICUtil
