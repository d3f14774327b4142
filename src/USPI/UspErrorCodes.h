// The codes of the processor's numbered errors and warnings.
#pragma once

#include <cstdint>

namespace USPI {

// Any code may be reported; the error table knows the texts of its codes
// and answers "unknown error" or "unknown warning" for the rest. Only the
// codes the processor names in its own code have enumerators.
enum EError : std::int32_t {
    eErrorFileCannotBeLoaded = 1,
    eErrorFileCannotBeProcessed = 7,
    eErrorSegmentNeedsTwoActions = 9,
    eErrorProcessorNotSetUp = 24,
    eErrorProcessorNotInitialized = 25,
    eErrorCombinationNotProcessed = 26,
    eErrorSewingModeInconsistent = 29,
    eErrorLackOfMemory = 50,
    eErrorNotUsableForSecuring = 55,
};

enum EWarning : std::int32_t {
    eWarningFileCannotBeResetCompletely = 1,
    eWarningInvalidDataFound = 2,
};

}  // namespace USPI
