// The out-operation of `SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED`: a pattern that forbids the reverse key switches its functions off.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// While the state output has a value the reverse key's functions
// (`SEW_TEMPORARY_REVERSE_Y`) are active exactly when it is false; when it
// leaves its scope they follow the permanent reverse flag. Then the default.
class COutOpTemporaryReverseYIsNotAllowed : public COutOperation {
public:
    explicit COutOpTemporaryReverseYIsNotAllowed(ISewingController* controller);

    void onSOChangeValue(std::int32_t paramId) override;
    void onSOEnterScope(std::int32_t paramId) override;
    void onSOExitScope(std::int32_t paramId) override;

private:
    void followNotAllowed(std::int32_t paramId);
};

}  // namespace SWC
