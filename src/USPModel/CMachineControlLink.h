// A control link that stands for the current value of a machine default parameter; never written.
#pragma once

#include "USPModel/CControlLink.h"

namespace USP {

class IMachineDefaultFactory;

// Differs from a plain control link in its class name, kind and description, and in the factory
// pointer it carries.
class CMachineControlLink : public CControlLink {
public:
    CMachineControlLink() = default;
    explicit CMachineControlLink(const PARI::CParameterRef& parameter) : CControlLink(parameter) {}

    const char* getClassName() const override { return "MachineControlOperation"; }
    void describe(SERI::ISerContext& context) override;

    const std::string& getDescription() override;
    std::int32_t getOperationKind() const override { return kOpMachineControlLink; }
    // The copy is built from the parameter alone; its factory pointer starts out null.
    COperandRef makeCopy() override { return COperandRef(new CMachineControlLink(getParameter())); }

    void setMachineDefaultFactory(IMachineDefaultFactory* factory) { m_machineDefaults = factory; }
    IMachineDefaultFactory* getMachineDefaultFactory() const { return m_machineDefaults; }

private:
    // Neither owned nor counted: the factory has to outlive any use made of this pointer.
    IMachineDefaultFactory* m_machineDefaults{nullptr};
};

}  // namespace USP
