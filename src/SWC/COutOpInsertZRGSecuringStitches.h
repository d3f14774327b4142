// The out-operation of `ZRG_INSERT_SECURING_STITCHES`: securing stitches in stitch-regulator sewing.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// The worker follows the control link's value while it is in scope and
// inserts none once it left. Then the default.
class COutOpInsertZRGSecuringStitches : public COutOperation {
public:
    explicit COutOpInsertZRGSecuringStitches(ISewingController* controller);

    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    void followValue(std::int32_t paramId);
};

}  // namespace SWC
