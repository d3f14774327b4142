// The base of every window of the user interface: its close action, the parameter adapters of what it shows, and the builders' helpers.
#pragma once

#include "UICI/CUIParamAdapter.h"
#include "UICI/IMIEMapAction.h"

#include "IOPI/IGraphicScreen.h"
#include "IOPI/ITempScreen32.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>
#include <string>

namespace UICI {

class CUIParameters;

// Made and used on the window thread. The parameter set is made by the
// first `parameterAdapter` request and goes with the adapter; adapters that
// widgets still hold then stop sending changes.
class IUIWinAdapter {
public:
    // The hidden debug display shows while the welcome text is this word.
    static constexpr const char* kDebugKeyword = "VORNA";
    static constexpr std::int32_t kWelcomeTextId = 259;

    // Runs the window's `close`; attached to its close buttons.
    class CUIActionClose : public UIF::IUIFActionCB {
    public:
        explicit CUIActionClose(IUIWinAdapter& adapter) : m_adapter(adapter) {}
        void execute(UIF::CUIFWidget* widget) override;

    private:
        IUIWinAdapter& m_adapter;
    };

    // Visible while the welcome text's effective value is the keyword
    // exactly; each change of the welcome text notifies the observers.
    // Listens on the thread that constructs it.
    class CUIModelCheatVisible : public UIF::CUIFPresentationModel,
                                 public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
    public:
        explicit CUIModelCheatVisible(const std::string& keyword);
        bool isVisible() override;
        void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
        const char* getClassName() const override { return "CUIModelCheatVisible"; }

    private:
        std::string m_keyword;
    };

    IUIWinAdapter();
    IUIWinAdapter(const IUIWinAdapter&) = delete;
    IUIWinAdapter& operator=(const IUIWinAdapter&) = delete;
    virtual ~IUIWinAdapter();

    // The derived window removes its widget tree.
    virtual void close() = 0;
    // The set's adapter of `id`; the set is made on the first request.
    virtual CUIParamAdapter* parameterAdapter(std::int32_t id);

    CUIActionClose* closeAction() const { return m_closeAction; }
    // Null until the first `parameterAdapter` request.
    CUIParameters* parameters() const { return m_parameters; }

    // A new model (count 0) whose keyword is the debug keyword.
    static CUIModelCheatVisible* createDebugVisibleModel();
    // The main application's encoder mapping, or null.
    static IMIEMapAction* mieMapAction();
    // A new off-screen screen over `rect` from the point "ioGraphicScreen",
    // owned by the caller; null without the point.
    static IOPI::ITempScreen32* createTemporaryScreen(const IOPI::SScreenRect& rect);

private:
    CUIActionClose* m_closeAction;
    CUIParameters* m_parameters{nullptr};
};

}  // namespace UICI
