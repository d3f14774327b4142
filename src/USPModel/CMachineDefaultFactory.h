// The machine defaults: built-in control inputs and state outputs, or those the sewing side gives.
#pragma once

#include "USPModel/IMachineDefaultFactory.h"
#include "USPModel/IOperand.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <map>

namespace USP {

// Each entry is a machine control link bound to a parameter of its own,
// which carries the value in DEFAULT and the limits. Construction stores
// the built-in defaults.
class CMachineDefaultFactory : public IMachineDefaultFactory {
public:
    CMachineDefaultFactory();
    ~CMachineDefaultFactory() override;
    CMachineDefaultFactory(const CMachineDefaultFactory&) = delete;
    CMachineDefaultFactory& operator=(const CMachineDefaultFactory&) = delete;

    void getControlInputKeys(PARI::CParamIdKeySet& keys) const override;
    void getStateOutputKeys(PARI::CParamIdKeySet& keys) const override;
    COperandRef getControlInput(std::int32_t paramId) const override;
    COperandRef getStateOutput(std::int32_t paramId) const override;
    // Every parameter is cloned, in the set's order; where an id is stored
    // already the first link stays.
    void setMachineDefaults(const PARI::IParameterSet& controlInputs, const PARI::IParameterSet& stateOutputs) override;
    void buildMachineDefaults() override;

private:
    using LinkMap = std::map<std::int32_t, COperandRef>;

    static void collectKeys(const LinkMap& links, PARI::CParamIdKeySet& keys);
    static COperandRef find(const LinkMap& links, std::int32_t paramId);
    static void store(LinkMap& links, const PARI::CParameterRef& parameter);
    void clear();

    LinkMap m_controlInputs;
    LinkMap m_stateOutputs;
};

}  // namespace USP
