// The control link: an operand bound to one machine parameter that tells its observers when that parameter changes.
#pragma once

#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"

#include <vector>

namespace USP {

// The parameter is shared with the element's property set, never copied, so
// a value the processor writes into it is what every copy of the link reads.
// Observers are not owned: each removes itself before it goes. A link is
// never written ("ControlOperation" is only created by name).
class CControlLink : public IOperand {
public:
    CControlLink() = default;
    explicit CControlLink(const PARI::CParameterRef& parameter);
    ~CControlLink() override;

    const char* getClassName() const override { return "ControlOperation"; }
    // Links are made by the program, never read: one in the input is a
    // format error with an Error line.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    // Writing one is a programming error.
    void describe(SERI::ISerContext& context) override;

    void addControlLinkObserver(IControlLinkObserver* observer) override;
    bool checkOperandKind(std::int32_t /*kind*/) const override { return false; }
    std::int32_t getArity() const override { return 0; }
    PARI::CParameterRef getParameterCopy() override { return m_parameterCopy; }
    std::int32_t getOperationKind() const override { return kOpControlLink; }
    PARI::CParameterRef getParameter() override { return m_parameter; }
    bool getValue(double& value) override;
    bool isValid() override { return !m_parameter.isNull(); }
    COperandRef makeCopy() override;
    void notify() override;
    void removeAllControlLinkObservers() override { m_observers.clear(); }
    void removeControlLinkObserver(IControlLinkObserver* observer) override;
    bool setParameterCopy(const PARI::CParameterRef& parameter) override;
    void setParameter(const PARI::CParameterRef& parameter) override { m_parameter = parameter; }

    std::size_t getObserverCount() const { return m_observers.size(); }

private:
    PARI::CParameterRef m_parameter;
    PARI::CParameterRef m_parameterCopy;
    std::vector<IControlLinkObserver*> m_observers;
};

}  // namespace USP
