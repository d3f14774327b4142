/*
 * Passes new correction offsets to the shared module driver, which moves by their difference from
 * the current ones, and returns its result code.
 */
#include "EMMCmdCorvel/CMoveModuleOffset.h"

#include "EMMCmdCorvel/CModuleCorvel.h"

namespace EMMCmdCorvel {

CMoveModuleOffset::CMoveModuleOffset() : m_module(CModuleCorvel::getInstance())
{
}

std::int32_t CMoveModuleOffset::moveOffset(std::int32_t offsetX, std::int32_t offsetY)
{
    if (m_module == nullptr) {
        return CModuleCorvel::kInvalid;
    }
    return m_module->moveByOffset(offsetX, offsetY);
}

}  // namespace EMMCmdCorvel
