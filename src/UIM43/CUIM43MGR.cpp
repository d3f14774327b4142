/*
 * Makes the bitmap factory and main application once, since repeated creation keeps existing
 * objects; termination ends the base class before dropping the factory.
 */
#include "UIM43/CUIM43MGR.h"

namespace UIM43 {

CUIM43MGR::CUIM43MGR() = default;

CUIM43MGR::~CUIM43MGR() = default;

void CUIM43MGR::doCreateSubSystem()
{
    if (m_bitmapStreams == nullptr) {
        m_bitmapStreams = std::make_unique<UICUtil::CUIBitmapStreamFactory>();
    }
    if (m_mainApp == nullptr) {
        m_mainApp = std::make_unique<CUIM43MainApp>();
    }
}

void CUIM43MGR::doTerminate()
{
    IUICMGR::doTerminate();
    m_bitmapStreams.reset();
}

}  // namespace UIM43
