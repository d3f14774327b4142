// The system-mode window's adapter: a full-screen pop-up over the short-lived machine sub modes, and the machine-state view that key 600 toggles.
#pragma once

#include "UICUtil/CUIPopupTree.h"

#include "KICI/CMsgKICKeyStateChanged.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIWinAdapter.h"
#include "WFCI/CMsgWFCAcceptNewFootControl.h"
#include "WFCI/CMsgWFCNewFootControlPedalPressed.h"

#include <array>
#include <cstdint>

namespace UIF {
class CUIFDefaultValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UICUtil {

class CUIActionInvokeSYMMode;
class CUIModelObservables;
class CUIParamTracker;

// On the window thread, whose receivers it binds. A mode change to a
// marked sub mode opens the window on that sub mode's card (or only the
// background); to any other sub mode it closes the window. The machine-state
// view (card 207) opens on its own or over an open sub mode; closing it over
// a sub mode returns to that sub mode's card. Each opening builds a new tree.
class IUIWinSystemMode : public UICI::IUIWinAdapter,
                         public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
                         public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver,
                         public WFCI::CMsgWFCNewFootControlPedalPressed::CMsgWFCNewFootControlPedalPressedReceiver,
                         public WFCI::CMsgWFCAcceptNewFootControl::CMsgWFCAcceptNewFootControlSender {
public:
    // One past the last sub mode: the machine-state card, and "no sub mode".
    static constexpr std::int32_t kLastSubMode = 207;
    static constexpr std::int32_t kMachineStateKey = 600;
    static constexpr std::int32_t kPairingSubMode = 182;

    // Toggles the machine-state view of its window.
    class CActionShowMachineState : public UICI::IUIAction {
    public:
        explicit CActionShowMachineState(IUIWinSystemMode* window) : m_window(window) {}
        void run(float context) override;
        void detach() { m_window = nullptr; }

    private:
        IUIWinSystemMode* m_window;
    };

    IUIWinSystemMode();
    ~IUIWinSystemMode() override;

    // Marks (or unmarks) a sub mode for which the window is shown; ids outside 0 to 206 are ignored.
    void showForSubMode(std::int32_t subMode, bool show);
    bool isShownForSubMode(std::int32_t subMode) const;
    // Made on the first call; the window keeps one reference.
    CActionShowMachineState* getActionShowMachineState();

    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    void onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message) override;
    void onMsgWFCNewFootControlPedalPressed(const WFCI::CMsgWFCNewFootControlPedalPressed& message) override;
    const char* getClassName() const override { return "IUIWinSystemMode"; }

    // Over a real sub mode it returns to that sub mode's card; otherwise it
    // destroys the tree (deferred).
    void close() override;
    // The machine-state view on its own closes; otherwise it is shown.
    void toggleMachineState();

    bool isOpen() const { return m_tree.isOpen(); }
    std::int32_t shownSubMode() const { return m_shownSubMode; }
    UIF::CUIFWidget* rootWidget() const { return m_tree.root(); }
    // The card the main deck shows: a sub mode or 207.
    UIF::CUIFDefaultValueModel* subModeModel() const { return m_subModeModel; }

protected:
    // The generated builder: a new tree per opening, not yet in the kit's tree.
    virtual UIF::CUIFWidget* createWindow() = 0;

    // For the builder.
    static CUIActionInvokeSYMMode* createActionChangeSystemMode(std::int32_t runMode, std::int32_t subMode);
    static CUIModelObservables* createModelObservables();
    // Made on first use; the window keeps one reference.
    CUIParamTracker* getParamTracker();

private:
    void open();

    CUIPopupTree m_tree{CUIPopupTree::EClosing::kPostRootDestroy};
    std::int32_t m_shownSubMode{kLastSubMode};
    std::array<bool, kLastSubMode> m_subModes{};
    UIF::CUIFDefaultValueModel* m_subModeModel{nullptr};
    CActionShowMachineState* m_showMachineState{nullptr};
    CUIParamTracker* m_tracker{nullptr};
};

}  // namespace UICUtil
