// "GetMachineMode": the run mode and whether embroidery may run, as the record "MachineMode".
#pragma once

#include "ADX/CCmdBase.h"

namespace ADX {

// Every argument record is skipped; the reply is built at once.
class CCmdGetMachineMode final : public CCmdBase {
public:
    CCmdGetMachineMode(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "GetMachineMode"; }
    bool isAsynchronous() const override { return true; }
};

}  // namespace ADX
