// The bytes of the module's serial-link messages as their trace lines show them.
#pragma once

#include <string>

namespace BTI {
class ITypedWriter;
}

namespace EBYI {

// Each byte as "0x%02X", separated by blanks; after the 34th byte " ..."
// and, after a blank, the total byte count instead of the rest.
void writeDataBytes(BTI::ITypedWriter& line, const std::string& bytes);

}  // namespace EBYI
