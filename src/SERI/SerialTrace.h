// Error and Warning lines of the serialisation on the "SERI" trace channel.
#pragma once

#include <string_view>

namespace SERI {

// One Error line: `text` followed by `detail`.
void traceSerialError(std::string_view text, std::string_view detail = {});
// One Warning line: `text` followed by `detail`.
void traceSerialWarning(std::string_view text, std::string_view detail = {});

}  // namespace SERI
