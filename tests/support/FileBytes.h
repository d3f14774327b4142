// Whole files as bytes, for tests that look at what was written or lay out a file to read.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The bytes of the file at `path`; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Makes (or replaces) the file at `path` with exactly `bytes`.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testsupport
