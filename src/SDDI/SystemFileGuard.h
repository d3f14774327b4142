// The devices' check before they write or delete a file for a client: the files the system keeps for itself are refused.
#pragma once

#include <string>

namespace SDDI {

// True, with an Error line on "SDDI" naming `request`, when `path` is a file
// the system keeps for itself (`FSAI::isSystemFile`); a device then refuses
// the request.
bool refuseSystemFile(const std::string& path, const char* request);

}  // namespace SDDI
