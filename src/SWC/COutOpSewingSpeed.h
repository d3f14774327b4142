// The out-operation of `SEW_MAX_SPEED`: the pattern's speed limit becomes the main drive's speed restriction and is published.
#pragma once

#include "SWC/COutOpChangeHandlers.h"

#include <cstdint>

namespace SWC {

// The restriction is the smaller of the limit's value and its Max, sent
// only when it changes; in combination mode the value is the combination's
// characteristic. With `IgnoreSpeedRestrictions` every report revokes the
// restriction. Losing the value revokes it and forgets what was sent, so
// the next limit is sent whatever it is.
class COutOpSewingSpeed : public COutOpControlLinkChange {
public:
    explicit COutOpSewingSpeed(ISewingController* controller);

    void adjustValue(PARI::CParameterRef& parameter) override;
    void onValueLost(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override { onCLChange(paramId); }
    void onCLExitScope(std::int32_t paramId) override;

    std::int32_t getLastRestriction() const { return m_lastRestriction; }

protected:
    void onCLChange(std::int32_t paramId) override;

private:
    // Fetches the limit; a clone of it, adjusted when it has a value, is published.
    bool publishSpeedLimit();

    std::int32_t m_lastRestriction{0};
};

}  // namespace SWC
