// What the module's script commands share: the design and its queue, script variables and distances.
#pragma once

#include "EMMCmd/CDriveSpeedItem.h"

#include <cstdint>
#include <string>

namespace CMDI {
class ICmd;
}  // namespace CMDI

namespace EMMCmd {

class CEbyDesign;

// The installed design, or null.
EBYI::IEbyDesign* findDesign();
// The installed design when it holds stitches, else null.
EBYI::IEbyDesign* findLoadedDesign();
// The installed design when it is the module's design data, else null.
CEbyDesign* findModuleDesign();

// Sets the variable `name` of the command's session (the context is made
// when missing); false without a session.
bool writeVariable(const CMDI::ICmd& command, const std::string& name, double value);

// round(√((x2 − x1)² + (y2 − y1)²)), the squares summed in 32-bit arithmetic.
std::int32_t pointDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Where an item's move starts: its position less its offset.
std::int32_t startXOf(const EBYI::IEbyDesign::IDriveSpeedItem& item);
std::int32_t startYOf(const EBYI::IEbyDesign::IDriveSpeedItem& item);

// Halves dx and dy (toward zero) and recomputes the length.
void halveOffset(CDriveSpeedItem& item);

}  // namespace EMMCmd
