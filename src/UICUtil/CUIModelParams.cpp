#include "UICUtil/CUIModelParams.h"

#include "UICUtil/CParamItemModel.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"

#include <cmath>

namespace UICUtil {

CUIModelParams::CUIModelParams() : m_listeners(new CParamRowListeners)
{
    m_listeners->retain();
}

CUIModelParams::~CUIModelParams()
{
    m_listeners->release();
}

std::int32_t CUIModelParams::rowId(float row)
{
    const auto rows = static_cast<float>(PARI::CParamInfo::getCount());
    if (std::isnan(row) || row < 0.0f || row >= rows) {
        return -1;
    }
    const char* const name = PARI::CParamInfo::getNameAt(static_cast<std::size_t>(row));
    if (name == nullptr || *name == '\0') {
        return -1;
    }
    return PARI::CParamInfo::getId(name);
}

float CUIModelParams::maximum()
{
    return static_cast<float>(PARI::CParamInfo::getCount()) - 1.0f;
}

UIF::CUIFPresentationModel* CUIModelParams::itemModel(float row)
{
    const std::int32_t id = rowId(row);
    return id >= 0 ? new CParamItemModel(id, m_listeners) : nullptr;
}

void CUIModelParams::setValue(float row)
{
    const std::int32_t id = rowId(row);
    if (id < 0) {
        return;
    }
    const PARI::CParameterRef stored = PARI::getParameter(id);
    const PARI::CParameterRef edited(stored ? stored->clone() : new PARI::CParameter(static_cast<std::uint16_t>(id)));
    if (IUIWinMsgBox::show(kEditBoxType, nullptr, edited, nullptr, "") != IUIWinMsgBox::kConfirmed) {
        return;
    }
    sendMsgPARChangeParameter(edited);
    sendMsgPARSaveParameterSettings();
}

}  // namespace UICUtil
