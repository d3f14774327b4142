#include "UIM43/CUIM43MGR.h"

namespace UIM43 {

CUIM43MGR::CUIM43MGR() = default;

CUIM43MGR::~CUIM43MGR() = default;

void CUIM43MGR::doCreateSubSystem()
{
    if (m_bitmapStreams == nullptr) {
        m_bitmapStreams = std::make_unique<UICUtil::CUIBitmapStreamFactory>();
    }
}

bool CUIM43MGR::doResolveRelations()
{
    return true;
}

bool CUIM43MGR::doReadConfiguration()
{
    return true;
}

void CUIM43MGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CUIM43MGR::doTerminate()
{
    m_bitmapStreams.reset();
}

}  // namespace UIM43
