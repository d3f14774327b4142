// Helpers for the paths the system uses inside: backslash-separated, relative to the data directory.
#pragma once

#include <string>

namespace FSAI {

// Replaces every backslash of `path` by "/", in place.
void normalisePath(std::string& path);

}  // namespace FSAI
