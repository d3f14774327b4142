// What the platform emulator takes from storage: the import name of a catalog class, and the simulated EEPROM chip.
#pragma once

#include "IOPI/IIicDevice.h"

#include <memory>
#include <string>

namespace PLAI {

// The "ImportFileName" of the class `className` in a read-only copy of the
// class catalog of the data directory (names compared in upper case); false
// when the catalog has no such class.
bool findCatalogImportName(const std::string& className, std::string& importName);

// The simulated I2C EEPROM chip: the file "EEPROM" of the data directory,
// mirrored in the process-wide settings store.
std::unique_ptr<IOPI::IIicDevice> createSimulatedIicDevice();

}  // namespace PLAI
