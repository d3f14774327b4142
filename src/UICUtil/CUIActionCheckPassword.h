// The action that asks for the service access code in a text box and runs its follow-up action only for the right code.
#pragma once

#include "PARI/CParameter.h"
#include "UIF/IUIFActionCB.h"

namespace UICUtil {

// The code is kept as the DEFAULT value of a text parameter of id 234. A
// confirmed entry equal to the code in length and every byte runs the
// accept action; a cancelled box runs the cancel action; a wrong code does
// nothing, and an empty code accepts no entry at all. Neither the entry nor
// the code is traced. Both follow-up actions are held (one reference each)
// until the action goes; either may be none.
class CUIActionCheckPassword : public UIF::IUIFActionCB {
public:
    // The text parameter the code and the entry are held in.
    static constexpr std::int32_t kCodeParameterId = 234;
    // The text-entry box and its title.
    static constexpr std::int32_t kBoxType = 6;
    static constexpr const char* kBoxText = "PIN";

    // A null code is a programming error (assertion "CUIActionCheckPassword"
    // 50): no entry is ever accepted then.
    CUIActionCheckPassword(const char* code, UIF::IUIFActionCB* acceptAction, UIF::IUIFActionCB* cancelAction);
    ~CUIActionCheckPassword() override;
    CUIActionCheckPassword(const CUIActionCheckPassword&) = delete;
    CUIActionCheckPassword& operator=(const CUIActionCheckPassword&) = delete;

    void execute(UIF::CUIFWidget* widget) override;

private:
    bool isCode(const PARI::CParameterRef& entered) const;

    PARI::CParameterRef m_code;
    UIF::IUIFActionCB* m_accept{nullptr};
    UIF::IUIFActionCB* m_cancel{nullptr};
};

}  // namespace UICUtil
