#include "UIM43/testscreen/CUIM43ParametersWindow.h"

namespace UIM43 {

CUIM43ParametersWindow::CStepAction::CStepAction(UICI::CUIParamAdapter* adapter, float step)
    : m_adapter(adapter), m_step(step)
{
    m_adapter->retain();
}

CUIM43ParametersWindow::CStepAction::~CStepAction()
{
    m_adapter->release();
}

void CUIM43ParametersWindow::CStepAction::run(float /*context*/)
{
    // The adapter rounds and limits; the parameter's owner answers with
    // the change, which the adapter's observers then show.
    m_adapter->setValue(m_adapter->value() + m_step);
}

CUIM43ParametersWindow::CUIM43ParametersWindow(UIF::CUIFValueModel* pageSelector) : m_pageSelector(pageSelector)
{
    m_pageSelector->retain();
}

CUIM43ParametersWindow::~CUIM43ParametersWindow()
{
    m_pageSelector->release();
}

void CUIM43ParametersWindow::close()
{
    m_pageSelector->setValue(m_pageSelector->minimum());
}

UICI::IUIAction* CUIM43ParametersWindow::createStepAction(std::int32_t id, float step)
{
    return new CStepAction(parameterAdapter(id), step);
}

}  // namespace UIM43
