// The Error lines and assertions with which the element model reports an operation called on the wrong kind.
#pragma once

#include <cstdint>
#include <string>

namespace USP {

// An Error line (kind Default) on "USP", when that level is enabled.
void traceElementError(const std::string& text);
// A Warning line (kind Default) on "USP", when that level is enabled.
void traceElementWarning(const std::string& text);
// An Info line (kind Master) on "USP", when that level is enabled.
void traceElementInfo(const std::string& text);
// `traceElementError`, then the assertion function with `source` and `id`.
void reportWrongUse(const std::string& text, const char* source, std::int32_t id);

}  // namespace USP
