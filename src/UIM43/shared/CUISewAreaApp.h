// What the sewing and stitch-regulator screen areas share: their pattern family, their window's life, the needle offset's step actions on the step functions, and the machine functions resting while the setup screen covers the area.
#pragma once

#include "UIM43/shared/CUIWinRoot.h"

#include "UICSew/CUICSewApp.h"

#include "UICUtil/CUIActionIncrementParameter.h"

#include <cstdint>
#include <memory>

namespace UICUtil {
class CUIVFMActionDelegator;
}

namespace UIM43 {

class CUISewAreaApp : public UICSew::CUICSewApp {
public:
    // The area shows the patterns of `patternFamily` (kFamilySewing...).
    explicit CUISewAreaApp(std::int32_t patternFamily) : m_patternFamily(patternFamily) {}

    // Selects the area's pattern family, then changes as the sewing screens do.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    // The setup screen covers the area (its machine functions rest) and
    // leaves it again.
    void onLeave() override;
    void onEnter() override;
    // The things end; the step actions are gone then.
    void terminateThings() override;

    // The needle offset's step actions, registered as things; null before
    // the build and after the end.
    UICUtil::CUIActionIncrementParameter* plusAction() const { return m_plus; }
    UICUtil::CUIActionIncrementParameter* minusAction() const { return m_minus; }

protected:
    // Makes the step actions and registers them as things; whether all
    // things of the area are ready.
    bool addStepActions();
    // Activates the machine functions and maps the step functions on the
    // step actions, repeating while held.
    void mapStepFunctions(UICUtil::CUIVFMActionDelegator& functions);
    void setMachineFunctionsActive(bool active);

private:
    std::int32_t m_patternFamily;
    // Held by themselves while registered (see `CUIActionAlterParameter`).
    UICUtil::CUIActionIncrementParameter* m_plus{nullptr};
    UICUtil::CUIActionIncrementParameter* m_minus{nullptr};
};

// A sewing screen area `TArea` (the class deriving from this one) with its
// window `TWindow`: the window is made for the area once the area's things
// are ready and deleted before they end. The members that make or delete the
// window are used where `TWindow` is complete (the area's own source).
template <class TArea, class TWindow> class CUISewAreaAppWithWindow : public CUISewAreaApp {
public:
    using CUISewAreaApp::CUISewAreaApp;

    // Makes the window; whether the area's things, the step actions
    // included, are ready.
    bool isReady() override
    {
        if (!UICSew::CUICSewApp::isReady()) {
            return false;
        }
        m_window = std::make_unique<TWindow>(static_cast<TArea*>(this));
        return addStepActions();
    }
    // Deletes the window, then terminates the things.
    void terminateThings() override
    {
        m_window.reset();
        CUISewAreaApp::terminateThings();
    }

    TWindow* window() const { return m_window.get(); }

protected:
    // Builds the window on the screen, or closes it; nothing before it is made.
    void createWindow()
    {
        if (m_window != nullptr) {
            m_window->createWindow(screenRootWidget());
        }
    }
    void closeWindow()
    {
        if (m_window != nullptr) {
            m_window->close();
        }
    }

private:
    std::unique_ptr<TWindow> m_window;
};

}  // namespace UIM43
