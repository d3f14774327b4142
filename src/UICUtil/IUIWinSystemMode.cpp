/*
 * Decides which card a single pop-up shows and when the pop-up exists. Mode messages, key 600 and
 * the action all work on two values: m_subModeModel holds the card on display, and m_shownSubMode
 * holds the sub mode underneath, with 207 meaning none. close() reads the second to choose between
 * returning to a card and destroying the tree, so code that wants the window gone must set it to
 * 207 first.
 */
#include "UICUtil/IUIWinSystemMode.h"

#include "UICUtil/CUIActionInvokeSYMMode.h"
#include "UICUtil/CUIModelObservables.h"
#include "UICUtil/CUIParamTracker.h"

#include "UIF/CUIFValueModel.h"

#include "kit/PegPresentationManager.h"

namespace UICUtil {

void IUIWinSystemMode::CActionShowMachineState::run(float /*context*/)
{
    // Null after detach(), so an action still held elsewhere does nothing once the window is gone.
    if (m_window != nullptr) {
        m_window->toggleMachineState();
    }
}

IUIWinSystemMode::IUIWinSystemMode() : m_subModeModel(new UIF::CUIFDefaultValueModel())
{
    m_subModeModel->retain();
    m_subModeModel->setMinimum(0.0f);
    m_subModeModel->setMaximum(static_cast<float>(kLastSubMode));
    // Only key 600 reaches the window, and only from now on.
    subscribeKey(kMachineStateKey, true);
}

IUIWinSystemMode::~IUIWinSystemMode()
{
    // Without this, close() over an open sub mode would only switch cards and leave the tree up.
    m_shownSubMode = kLastSubMode;
    close();
    subscribeKey(kMachineStateKey, false);
    if (m_showMachineState != nullptr) {
        m_showMachineState->detach();
        m_showMachineState->release();
    }
    if (m_tracker != nullptr) {
        m_tracker->release();
    }
    m_subModeModel->release();
}

void IUIWinSystemMode::showForSubMode(std::int32_t subMode, bool show)
{
    if (subMode >= 0 && subMode < kLastSubMode) {
        m_subModes[static_cast<std::size_t>(subMode)] = show;
    }
}

bool IUIWinSystemMode::isShownForSubMode(std::int32_t subMode) const
{
    return subMode >= 0 && subMode < kLastSubMode && m_subModes[static_cast<std::size_t>(subMode)];
}

IUIWinSystemMode::CActionShowMachineState* IUIWinSystemMode::getActionShowMachineState()
{
    if (m_showMachineState == nullptr) {
        m_showMachineState = new CActionShowMachineState(this);
        m_showMachineState->retain();
    }
    return m_showMachineState;
}

void IUIWinSystemMode::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message)
{
    const std::int32_t subMode = message.getSubMode();
    if (isShownForSubMode(subMode)) {
        // The card is chosen before open(), so a tree built there starts on the right one.
        m_subModeModel->setValue(static_cast<float>(subMode));
        m_shownSubMode = subMode;
        open();
        return;
    }
    // An unmarked sub mode also takes down a machine-state view that was opened on its own.
    m_shownSubMode = kLastSubMode;
    close();
}

void IUIWinSystemMode::onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message)
{
    // Only the press counts; acting on the release as well would undo the toggle.
    if (message.getKeyCode() == kMachineStateKey && message.getKeyPressed()) {
        toggleMachineState();
    }
}

void IUIWinSystemMode::onMsgWFCNewFootControlPedalPressed(const WFCI::CMsgWFCNewFootControlPedalPressed& message)
{
    if (m_shownSubMode == kPairingSubMode) {
        sendMsgWFCAcceptNewFootControl(message.getID(), true);
    }
}

void IUIWinSystemMode::open()
{
    m_tree.open(
        PegThing::presentation(), [this] { return createWindow(); }, CUIPopupTree::kNoFeedback);
}

void IUIWinSystemMode::close()
{
    if (!m_tree.isOpen()) {
        return;
    }
    if (m_shownSubMode != kLastSubMode) {
        // The machine-state view over a sub mode gives way to the sub mode's card.
        m_subModeModel->setValue(static_cast<float>(m_shownSubMode));
        return;
    }
    m_tree.close();
}

void IUIWinSystemMode::toggleMachineState()
{
    // Over sub mode 182 this test fails: the card becomes 207 while m_shownSubMode stays 182, so
    // close() later goes back to card 182. With no sub mode underneath, a second call closes the
    // view.
    if (m_tree.isOpen() && m_shownSubMode == kLastSubMode) {
        close();
        return;
    }
    m_subModeModel->setValue(static_cast<float>(kLastSubMode));
    open();
}

CUIActionInvokeSYMMode* IUIWinSystemMode::createActionChangeSystemMode(std::int32_t runMode, std::int32_t subMode)
{
    return new CUIActionInvokeSYMMode(CUIActionInvokeSYMMode::kChangeSystemMode, runMode, subMode);
}

CUIModelObservables* IUIWinSystemMode::createModelObservables()
{
    return new CUIModelObservables();
}

CUIParamTracker* IUIWinSystemMode::getParamTracker()
{
    if (m_tracker == nullptr) {
        m_tracker = new CUIParamTracker();
        m_tracker->retain();
    }
    return m_tracker;
}

}  // namespace UICUtil
