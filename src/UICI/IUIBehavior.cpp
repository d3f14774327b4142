#include "UICI/IUIBehavior.h"

namespace UICI {

IUIBehavior::~IUIBehavior() = default;

}  // namespace UICI
