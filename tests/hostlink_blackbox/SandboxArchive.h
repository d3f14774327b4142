// Puts a member into an archive of the sandbox's data directory before the program starts, with the zip tool.
#pragma once

#include "support/ArchiveMember.h"

namespace hostlinkbb {

using testsupport::putIntoArchive;

}  // namespace hostlinkbb
