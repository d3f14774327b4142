// The machine-wide values a stitch pattern is processed with, as machine control links by parameter id.
#pragma once

#include "USPModel/ElementRefs.h"

#include <cstdint>

namespace PARI {
class CParamIdKeySet;
class IParameterSet;
}  // namespace PARI

namespace USP {

// Control inputs are set by the machine and read by the pattern; state
// outputs are reported back by the processing. The links handed out are the
// stored ones: a value written into their parameter is seen by every holder.
class IMachineDefaultFactory {
public:
    virtual ~IMachineDefaultFactory() = default;

    // The key set is cleared, then receives the id of every entry.
    virtual void getControlInputKeys(PARI::CParamIdKeySet& keys) const = 0;
    virtual void getStateOutputKeys(PARI::CParamIdKeySet& keys) const = 0;
    // The link stored under the id, or null.
    virtual COperandRef getControlInput(std::int32_t paramId) const = 0;
    virtual COperandRef getStateOutput(std::int32_t paramId) const = 0;
    // Both maps are replaced by links over clones of the given parameters.
    virtual void setMachineDefaults(const PARI::IParameterSet& controlInputs,
                                    const PARI::IParameterSet& stateOutputs) = 0;
    // Both maps are replaced by the built-in defaults.
    virtual void buildMachineDefaults() = 0;
};

}  // namespace USP
