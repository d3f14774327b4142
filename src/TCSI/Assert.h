// The assertion function as the layers above the trace layer include it: the one of the OS-service layer.
#pragma once

#include "OSSI/Assert.h"

namespace TCSI {
using OSSI::check;
}  // namespace TCSI
