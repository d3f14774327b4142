// The OS tests' names for the shared temporary folder and whole-file helpers.
#pragma once

#include "support/CTempFolder.h"
#include "support/FileBytes.h"

namespace ostest {

using TempFolder = testsupport::CTempFolder;
using testsupport::readFile;
using testsupport::writeFile;

}  // namespace ostest
