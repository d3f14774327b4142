#include "UICUtil/CVectorItemModel.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

namespace UICUtil {

using CVectorItemModel = CUIModelVectorParam::CVectorItemModel;

CVectorItemModel::CVectorItemModel(const PARI::CParameterRef& parameter, const std::string& bitmapPrefix,
                                   const std::string& helpPrefix)
    : m_look(parameter, bitmapPrefix, helpPrefix)
{
}

UIF::IUIFBitmapProvider* CVectorItemModel::bitmapProvider()
{
    return m_look.bitmapProvider();
}

UIF::IUIFTextProvider* CVectorItemModel::textProvider()
{
    return m_look.textProvider(m_look.text());
}

const char* CVectorItemModel::helpPage()
{
    return m_look.helpPage();
}

}  // namespace UICUtil
