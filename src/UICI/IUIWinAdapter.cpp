/*
 * Gives window adapters the shared services of the user interface: a close action, parameter
 * adapters made on demand, a model that is visible while the welcome text equals a keyword, and
 * temporary screens. The parameter set and one reference to the close action belong to the adapter
 * and are given up in its destructor.
 */
#include "UICI/IUIWinAdapter.h"

#include "UICI/CUIParamValues.h"
#include "UICI/CUIParameters.h"
#include "UICI/IUIMainApp.h"

#include "IOPI/IIOPointMGR.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

namespace UICI {

void IUIWinAdapter::CUIActionClose::execute(UIF::CUIFWidget* /*widget*/)
{
    m_adapter.close();
}

IUIWinAdapter::CUIModelCheatVisible::CUIModelCheatVisible(const std::string& keyword) : m_keyword(keyword)
{
    setListening(kWelcomeTextId, true);
}

bool IUIWinAdapter::CUIModelCheatVisible::isVisible()
{
    const PARI::CParameterRef welcome = PARI::getParameter(kWelcomeTextId);
    const PARI::CVariant* text = CUIParamValues::effective(welcome);
    return text != nullptr && text->isString() && text->getString() == m_keyword;
}

void IUIWinAdapter::CUIModelCheatVisible::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    // No result is cached: observers are told of the change, and isVisible compares the text again
    // when asked.
    notifyObservers();
}

IUIWinAdapter::IUIWinAdapter() : m_closeAction(new CUIActionClose(*this))
{
    // The adapter's own reference keeps the action alive while others take and release theirs.
    m_closeAction->retain();
}

IUIWinAdapter::~IUIWinAdapter()
{
    m_closeAction->release();
    delete m_parameters;
}

CUIParamAdapter* IUIWinAdapter::parameterAdapter(std::int32_t id)
{
    if (m_parameters == nullptr) {
        m_parameters = new CUIParameters();
    }
    return m_parameters->adapter(id);
}

IUIWinAdapter::CUIModelCheatVisible* IUIWinAdapter::createDebugVisibleModel()
{
    return new CUIModelCheatVisible(kDebugKeyword);
}

IMIEMapAction* IUIWinAdapter::mieMapAction()
{
    IUIMainApp* const app = IUIMainApp::instance();
    return app != nullptr ? app->mieMapAction() : nullptr;
}

IOPI::ITempScreen32* IUIWinAdapter::createTemporaryScreen(const IOPI::SScreenRect& rect)
{
    IOPI::IIOPointMGR* const points = IOPI::IIOPointMGR::getInstance();
    // A null result can mean no manager, no such point or a point that is not an IGraphicScreen,
    // so callers must check it.
    if (points == nullptr || !points->existsIOPoint(IOPI::IGraphicScreen::kPointName)) {
        return nullptr;
    }
    auto* screen = dynamic_cast<IOPI::IGraphicScreen*>(points->getIOPoint(IOPI::IGraphicScreen::kPointName));
    return screen != nullptr ? screen->createTempScreen(rect) : nullptr;
}

}  // namespace UICI
