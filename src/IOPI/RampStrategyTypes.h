// The ramp strategy types by the class names strategy files use, for the global factory.
#pragma once

#include "SERI/CGlobalFactory.h"

#include <span>

namespace IOPI {

// One registration per strategy type that a file may name.
std::span<const SERI::CGlobalFactory::CRegistration> getRampStrategyTypes();

}  // namespace IOPI
