/*
 * Binds an operand to a shared parameter and passes change notices on to registered observers.
 * Nothing here detects a change: whoever changes the parameter calls notify(), which sends the
 * parameter's id, and getValue() reads the current value on demand.
 */
#include "USPModel/CControlLink.h"

#include "USPModel/ElementTrace.h"
#include "USPModel/IControlLinkObserver.h"
#include "SERI/IInputStreamer.h"

#include <algorithm>

namespace USP {

CControlLink::CControlLink(const PARI::CParameterRef& parameter) : m_parameter(parameter)
{
}

CControlLink::~CControlLink()
{
    m_observers.clear();
}

SERI::IInputStreamer& CControlLink::read(SERI::IInputStreamer& in)
{
    traceElementError(std::string(getClassName()) + " cannot be read: control links are not stored");
    in.setFormatError(getClassName());
    return in;
}

void CControlLink::describe(SERI::ISerContext& /*context*/)
{
    reportWrongUse("CControlLink::describe()  base class does nothing", "CControlLink", 1);
}

void CControlLink::addControlLinkObserver(IControlLinkObserver* observer)
{
    // Removing first keeps an observer in the list once; adding it again moves it to the end.
    removeControlLinkObserver(observer);
    m_observers.push_back(observer);
}

bool CControlLink::getValue(double& value)
{
    // Set up front, so both failure paths leave zero behind.
    value = 0.0;
    if (m_parameter.isNull()) {
        return false;
    }
    const PARI::CVariant* effective = m_parameter->getValue(PARI::kLayerTemp, true);
    if (effective == nullptr) {
        return false;
    }
    value = effective->getDouble();
    return true;
}

COperandRef CControlLink::makeCopy()
{
    // The copy shares the parameter but starts without observers and without a parameter copy.
    return COperandRef(new CControlLink(m_parameter));
}

void CControlLink::notify()
{
    if (m_parameter.isNull()) {
        return;
    }
    const std::uint16_t id = m_parameter->getId();
    // An observer may unregister itself while it is told.
    const std::vector<IControlLinkObserver*> observers = m_observers;
    for (IControlLinkObserver* observer : observers) {
        // Skips an observer that an earlier one removed in this round; one added meanwhile waits
        // for the next round.
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) {
            observer->onControlLinkChanged(id);
        }
    }
}

void CControlLink::removeControlLinkObserver(IControlLinkObserver* observer)
{
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end()) {
        m_observers.erase(it);
    }
}

bool CControlLink::setParameterCopy(const PARI::CParameterRef& parameter)
{
    m_parameterCopy = parameter ? PARI::CParameterRef(parameter->clone()) : PARI::CParameterRef();
    return true;
}

}  // namespace USP
