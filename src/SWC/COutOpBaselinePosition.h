// The out-operation of alphabets with a shifted baseline, `SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE`.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// A letter whose baseline lies elsewhere moves the picture: when the
// state output `SEW_BASELINE_POSITION` differs from the last one by 0.001
// or more, the stitch snapshot is invalidated. Then the default of the
// state-output event.
class COutOpBaselinePosition : public COutOperation {
public:
    static constexpr double kBaselineResolution = 0.001;

    explicit COutOpBaselinePosition(ISewingController* controller);

    void onSOChangeValue(std::int32_t paramId) override;
    void onSOEnterScope(std::int32_t paramId) override;
    void onSOExitScope(std::int32_t paramId) override;

private:
    void checkBaseline();

    double m_lastBaselinePosition{0.0};
};

}  // namespace SWC
