// The serialisable types of the thread-tension calibration, for the global factory.
#pragma once

#include "SERI/CGlobalFactory.h"

#include <span>

namespace TTANG1 {

// "CCalibrationPoint", "CCalibrationPointCollection", "CKpLine",
// "CKpLineCollection" and "CRegulation" (a regulation made so has no thread).
std::span<const SERI::CGlobalFactory::CRegistration> getTensionCalibrationTypes();

}  // namespace TTANG1
