// Shared steps of the stepper script commands: end-condition codes, numbers from variables or text, the companion.
#pragma once

#include "IOPI/CStepperMotionCompanion.h"

#include <cstdint>
#include <string>

namespace CMDI {
class ICmd;
}

namespace IOPI {

// "PositiveEdge" 1, "NegativeEdge" 2, "BothEdges" 3 (exact spelling), else 0.
std::int32_t endConditionCode(const std::string& text);

// The session variable named `text` truncated toward zero; else `text` as a
// decimal integer (leading blanks and a sign allowed, trailing characters
// ignored, saturated to 32 bits); else 0 after the Error line
// "<label>-Variable: <text> not defined!" of `command`.
std::int32_t numberOrVariable(const CMDI::ICmd& command, const std::string& text, const char* label);

// Makes the companion of `command` on its session's thread once; the thread
// must exist (assertion with `source`).
void attachCompanion(CMDI::ICmd& command, CStepperMotionCompanion*& companion, CStepperMotionCompanion::IClient* client,
                     const char* source);
// Releases the companion and forgets it (harmless without one).
void releaseCompanion(CStepperMotionCompanion*& companion);

}  // namespace IOPI
