// Opening files below the data directory through the storage's file access, for the file objects.
#pragma once

#include "FSAI/IReader.h"
#include "FSAI/IWriter.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SERI {

// Both report a missing file access through the assertion function with
// `caller` (a start-up fault: the file access is made before anything reads
// a file) and then answer nothing.

// A reader on the file `name`; empty when it could not be opened.
MMU::CRcPtr<FSAI::IReader> openFileReader(const std::string& name, const char* caller);
// A writer that creates `name` or empties it (write mode `mode`); null when it
// could not be opened.
std::unique_ptr<FSAI::IWriter> openFileWriter(std::int32_t mode, const std::string& name, const char* caller);

}  // namespace SERI
