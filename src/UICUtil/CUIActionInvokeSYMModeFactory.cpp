/*
 * Each create method returns a new action whose kind fixes the request its run will send. The
 * factory keeps no pointer to the actions, so ending it leaves them alone.
 */
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"

namespace UICUtil {

CUIActionInvokeSYMMode* CUIActionInvokeSYMModeFactory::createActionChangeSystemMode(std::int32_t runMode,
                                                                                    std::int32_t subMode)
{
    return new CUIActionInvokeSYMMode(CUIActionInvokeSYMMode::kChangeSystemMode, runMode, subMode);
}

CUIActionInvokeSYMMode* CUIActionInvokeSYMModeFactory::createActionChangeToPreviousSystemMode()
{
    // The zeros only fill the mode pair, because a return to the previous pair names no target.
    return new CUIActionInvokeSYMMode(CUIActionInvokeSYMMode::kPreviousSystemMode, 0, 0);
}

CUIActionInvokeSYMMode* CUIActionInvokeSYMModeFactory::createActionChangeToPreviousRunMode()
{
    return new CUIActionInvokeSYMMode(CUIActionInvokeSYMMode::kPreviousRunMode, 0, 0);
}

void CUIActionInvokeSYMModeFactory::terminate()
{
    delete this;
}

}  // namespace UICUtil
