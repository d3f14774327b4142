// Copying a file below the data directory through the file access.
#pragma once

#include <string>

namespace SERI {

// Copies `source` to `target` (created or emptied) in blocks of 4096 bytes.
// True only when every byte was read and written. The source is read whole
// before the target is opened, so a source that fails to read leaves the
// target untouched; a failed write leaves it as it was too (the file access
// replaces a file only when every write succeeded). A file that does not
// open is the caller's to report; failures on the way are Error lines on "SERI".
bool copyFile(const std::string& source, const std::string& target);

}  // namespace SERI
