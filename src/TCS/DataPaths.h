// Paths of text files the trace control writes for others, kept below the data directory.
#pragma once

#include <string>

namespace TCS {

// `path` with "/" between folders and without a drive ("C:") or a leading
// "/", so that it names a place below the data directory: "C:\logs\a.txt"
// becomes "logs/a.txt". The file access refuses what would still leave it.
std::string toDataPath(const std::string& path);

}  // namespace TCS
