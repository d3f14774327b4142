// The in-operation that makes all patterns of a combination equally wide or long.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_MAKE_SAME_WIDTH` and `SEW_MAKE_SAME_LENGTH`; the request
// itself is never written and true and false act alike. The width of
// patterns that neither move sideways nor are rotated is made the same
// by their scale; otherwise, and always for the length, by their resize
// factors over the overall sizes.
class CInOpMakeSameXY : public CInOperation {
public:
    explicit CInOpMakeSameXY(ISewingController* controller);

    bool notifyChange(const PARI::CParameterRef& parameter) override;
    void makeSameScale(const PARI::CParameterRef& request);
    void makeSameSize(const PARI::CParameterRef& request);
};

}  // namespace SWC
