// The in-operation of `SEW_LMS_CURRENT_LENGTH`: hands each length the sensor measured to the length-measurement updater.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// Only a measured length delivered as changed parameter counts; one
// delivered as change request is ignored.
class CInOpLMSSensor : public CInOperation {
public:
    explicit CInOpLMSSensor(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
    void onParameterChanged(const PARI::CParameterRef& parameter) override;
};

}  // namespace SWC
