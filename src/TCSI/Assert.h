// The assertion function as the layers above the trace layer include it: the one of the OS-service layer.
#pragma once

#include "OSSI/Assert.h"

namespace TCSI {
using OSSI::check;
using OSSI::kMaxPendingAssertions;

// Hands the failed assertions kept while no trace controller was installed
// to the controller installed now, in their order, and forgets them. Called
// once the start-up has installed the trace controller.
void reportPendingAssertions();
}  // namespace TCSI
