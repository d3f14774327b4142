#include "EMMCmd/ScriptCmdSupport.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "EMMCmd/CEbyDesign.h"

#include <cmath>

namespace EMMCmd {

EBYI::IEbyDesign* findDesign()
{
    return EBYI::IEbyDesign::getInstance();
}

EBYI::IEbyDesign* findLoadedDesign()
{
    EBYI::IEbyDesign* design = findDesign();
    return design != nullptr && design->getStitchCount() != 0 ? design : nullptr;
}

CEbyDesign* findModuleDesign()
{
    return dynamic_cast<CEbyDesign*>(findDesign());
}

bool writeVariable(const CMDI::ICmd& command, const std::string& name, double value)
{
    CMDI::CCmdSession* session = command.getSession();
    CMDI::CCmdSession::CVariableContext* context = session != nullptr ? session->getVariableContext(true) : nullptr;
    return context != nullptr && context->setVariable(name, value);
}

std::int32_t pointDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // The module works in 32 bits; far points wrap as they do there, without
    // undefined behaviour here.
    const auto dx = static_cast<std::uint32_t>(x2) - static_cast<std::uint32_t>(x1);
    const auto dy = static_cast<std::uint32_t>(y2) - static_cast<std::uint32_t>(y1);
    const auto sum = static_cast<std::int32_t>(dx * dx + dy * dy);
    return static_cast<std::int32_t>(std::sqrt(static_cast<double>(sum < 0 ? 0 : sum)) + 0.5);
}

std::int32_t startXOf(const EBYI::IEbyDesign::IDriveSpeedItem& item)
{
    return item.getPositionX() - item.getOffsetX();
}

std::int32_t startYOf(const EBYI::IEbyDesign::IDriveSpeedItem& item)
{
    return item.getPositionY() - item.getOffsetY();
}

void halveOffset(CDriveSpeedItem& item)
{
    item.setOffset(item.getOffsetX() / 2, item.getOffsetY() / 2);
}

}  // namespace EMMCmd
