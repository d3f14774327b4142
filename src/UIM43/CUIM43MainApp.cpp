/*
 * Keeps one test screen and seven sub-applications: the screen joins the kit's tree at
 * initialisation and leaves it at deinitialisation or destruction. Sub-applications reach it
 * through `showTitle`, which drops a title while no screen exists.
 */
#include "UIM43/CUIM43MainApp.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

#include "kit/PegPresentationManager.h"

namespace UIM43 {

CUIM43MainApp::CUIM43MainApp()
{
    // The array index is the run mode, as `objectByKind` expects; the container gets plain
    // pointers and the array keeps ownership.
    for (std::int32_t mode = 0; mode < kSubAppCount; ++mode) {
        m_subApps[static_cast<std::size_t>(mode)] = std::make_unique<CUIM43SubApp>(*this, mode);
        container().add(m_subApps[static_cast<std::size_t>(mode)].get());
    }
}

CUIM43MainApp::~CUIM43MainApp()
{
    stopDispatching();
    container().terminate();
    removeScreen();
}

void CUIM43MainApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    PegPresentationManager* const root = PegThing::presentation();
    if (root != nullptr && m_testScreen == nullptr) {
        m_testScreen = std::make_unique<CUIM43TestScreen>();
        m_testScreen->bindParameters();
        root->add(m_testScreen->root());
    }
    token->release();
}

void CUIM43MainApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    // The extra reference holds the token across the base step, so this step's own release comes
    // only after the screen is gone.
    token->addRef();
    IUIMainApp::deinitializeStep(token);
    removeScreen();
    token->release();
}

void CUIM43MainApp::removeScreen()
{
    if (m_testScreen == nullptr) {
        return;
    }
    PegPresentationManager* const root = PegThing::presentation();
    // The kit destroys the panel, so the test screen hands it over before being reset.
    UIF::CUIFPanel* const screen = m_testScreen->releaseRoot();
    // Without the kit its tree went first and took the screen with it.
    if (root != nullptr && screen != nullptr) {
        root->destroy(screen);
    }
    m_testScreen.reset();
}

UICI::IUISubApp* CUIM43MainApp::objectByKind(std::int32_t runMode, std::int32_t /*subMode*/)
{
    if (runMode < 0 || runMode >= kSubAppCount) {
        return nullptr;
    }
    return m_subApps[static_cast<std::size_t>(runMode)].get();
}

void CUIM43MainApp::showTitle(const std::string& title)
{
    if (m_testScreen != nullptr) {
        m_testScreen->setTitle(title);
    }
}

}  // namespace UIM43
