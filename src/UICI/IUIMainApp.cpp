/*
 * Switches the user interface between sub-applications as run modes change, with one main
 * application registered per program. Mode changes are queued as events; once this object is
 * ready, its handler picks the screen for a mode and passes on the confirmation token. A mode is
 * entered before it is started, because the start acts on whatever m_current then holds. m_parked
 * keeps the screen that setup covers. The functions that run a step own one reference to its
 * token: they take another for a callee and drop their own last.
 */
#include "UICI/IUIMainApp.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/UICIEvents.h"

#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <atomic>
#include <string>

namespace UICI {

namespace {

constexpr const char* kIUIMainAppSource = "IUIMainApp";
constexpr std::int32_t kAssertSecondInstance = 69;
constexpr std::int32_t kAssertEnterRunModeRefused = 79;
constexpr std::int32_t kAssertPrepareModeChangeRefused = 85;
constexpr std::int32_t kAssertStartRunModeRefused = 229;

std::atomic<IUIMainApp*> g_instance{nullptr};
std::atomic<bool> g_firstStartChecked{false};

// A reference for the callee.
CUIConfirmationToken* shared(CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->addRef();
    }
    return token;
}

void drop(CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

bool isUndefinedLanguage(const std::string& text)
{
    return text == "UNDEFINED" || text == "Undefined" || text == "undefined";
}

}  // namespace

IUIMainApp::IUIMainApp(OMThread* thread) : IUIReactiveAndMsgHandler(thread)
{
    // The exchange succeeds only while no instance is registered, so a second object asserts and
    // leaves the first one in place.
    IUIMainApp* expected = nullptr;
    VXK_CHECK(g_instance.compare_exchange_strong(expected, this), kIUIMainAppSource, kAssertSecondInstance);
}

IUIMainApp::~IUIMainApp()
{
    IUIMainApp* expected = this;
    g_instance.compare_exchange_strong(expected, nullptr);
}

IUIMainApp* IUIMainApp::instance()
{
    return g_instance.load();
}

bool IUIMainApp::firstStartChecked()
{
    return g_firstStartChecked.load();
}

void IUIMainApp::resetFirstStartCheck()
{
    g_firstStartChecked.store(false);
}

void IUIMainApp::deinitializeStep(CUIConfirmationToken* token)
{
    if (m_current != nullptr) {
        m_current->deinitialize(shared(token));
        m_current = nullptr;
    }
    drop(token);
}

void IUIMainApp::startThings()
{
    if (m_current != nullptr) {
        m_current->start();
    }
    post(new evUICIStartRunMode, kIUIMainAppSource, kAssertStartRunModeRefused);
}

bool IUIMainApp::startAgain()
{
    // In the started state a further start repeats the whole sequence, which is how a later run
    // mode reaches onRunModeChanged.
    startRunMode();
    return true;
}

void IUIMainApp::enterRunMode(std::int32_t runMode, std::int32_t subMode, CUIConfirmationToken* token)
{
    post(new evUICIEnterRunMode(runMode, subMode, token), kIUIMainAppSource, kAssertEnterRunModeRefused);
    drop(token);
}

void IUIMainApp::prepareModeChange(CUIConfirmationToken* token)
{
    post(new evUICIPrepareModeChange(token), kIUIMainAppSource, kAssertPrepareModeChangeRefused);
    drop(token);
}

bool IUIMainApp::handleWhileReady(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICIStartRunModeId:
        if (m_current != nullptr) {
            runFirstStartCheck();
            m_current->onRunModeChanged(m_current->runMode(), m_current->subMode());
        }
        return true;
    case evUICIEnterRunModeId: {
        const auto& enter = static_cast<const evUICIEnterRunMode&>(event);
        switchSubApp(enter.runMode(), enter.subMode(), shared(enter.token()));
        return true;
    }
    case evUICIPrepareModeChangeId:
        prepareSubAppModeChange(shared(static_cast<const evUICITokenEvent&>(event).token()));
        return true;
    default:
        return IUIReactiveAndMsgHandler::handleWhileReady(event);
    }
}

void IUIMainApp::switchSubApp(std::int32_t runMode, std::int32_t subMode, CUIConfirmationToken* token)
{
    IUISubApp* const next = objectByKind(runMode, subMode);
    if (next != nullptr) {
        // Set even when the screen stays the same, since one sub-application can serve several
        // modes and onRunModeChanged is given these stored values.
        next->setRunMode(runMode);
        next->setSubMode(subMode);
    }
    if (next != m_current) {
        IUISubApp* const previous = m_current;
        IUISubApp* const parked = m_parked;
        bool resumed = false;
        if (previous != nullptr) {
            // Setup covers the previous screen instead of ending it: going from mode 1 to mode 3
            // with nothing parked queues enterSetup for the old screen, stores it in m_parked and
            // initialises the setup screen. Going back to the parked screen deinitialises setup
            // and only queues exitSetup.
            if (runMode == kRunModeSetup && parked == nullptr) {
                previous->enterSetup();
                m_parked = previous;
            } else {
                previous->deinitialize(shared(token));
            }
        }
        // Leaving the setup screen (whatever run mode it showed last):
        // back to the parked one resumes it, anything else ends it first.
        if (parked != nullptr && parked != previous) {
            m_parked = nullptr;
            if (next == parked) {
                next->exitSetup();
                resumed = true;
            } else {
                parked->deinitialize(shared(token));
            }
        }
        // A resumed screen was not deinitialised when it was parked, so it must not be initialised
        // a second time.
        if (next != nullptr && !resumed) {
            next->initialize(shared(token));
        }
        m_current = next;
    }
    drop(token);
}

void IUIMainApp::prepareSubAppModeChange(CUIConfirmationToken* token)
{
    if (m_current != nullptr) {
        m_current->prepareModeChange(shared(token));
    }
    drop(token);
}

void IUIMainApp::runFirstStartCheck()
{
    if (m_current == nullptr || g_firstStartChecked.load()) {
        return;
    }
    const PARI::CParameterRef language = PARI::getParameter(kLanguageParameterId);
    // Leaving here or at the mode test below keeps the flag false, so the next run-mode start
    // tries again: a start in mode 3 is skipped, a later one in mode 0 is checked.
    if (!language || language->isNull()) {
        return;
    }
    const std::int32_t mode = m_current->runMode();
    if (mode != 0 && mode != 1 && mode != 6) {
        return;
    }
    const PARI::CVariant* value = language->getValue();
    // Set before the box opens and also when the language is defined, so the check is not repeated
    // until resetFirstStartCheck.
    g_firstStartChecked.store(true);
    if (value != nullptr && value->isString() && isUndefinedLanguage(value->getString()) &&
        !m_kitCalls.post([this] { showFirstStartBox(); })) {
        showFirstStartBox();
    }
}

void IUIMainApp::showFirstStartBox()
{
    // Read when the box opens, since the posted call may run after a later switch.
    IUISubApp* const screen = m_current;
    if (screen != nullptr) {
        screen->onSuspend();
    }
    showInitialUserSetup();
    // The box's loop may have switched screens meanwhile: only the one
    // suspended here is resumed, and only while it is still shown.
    if (screen != nullptr && screen == m_current) {
        screen->onResume();
    }
}

}  // namespace UICI
