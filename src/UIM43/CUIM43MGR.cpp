#include "UIM43/CUIM43MGR.h"

#include "kit/PegPresentationManager.h"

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

void CUIM43MGR::doStart()
{
    PegPresentationManager* const root = PegThing::presentation();
    if (root == nullptr || m_testScreen != nullptr) {
        return;
    }
    m_testScreen = std::make_unique<CUIM43TestScreen>();
    root->add(m_testScreen->root());
}

void CUIM43MGR::doTerminate()
{
    if (m_testScreen != nullptr) {
        PegPresentationManager* const root = PegThing::presentation();
        if (root == nullptr) {
            // The kit's tree went first and took the screen with it.
            m_testScreen->releaseRoot();
        } else {
            root->destroy(m_testScreen->releaseRoot());
        }
        m_testScreen.reset();
    }
    m_bitmapStreams.reset();
}

}  // namespace UIM43
