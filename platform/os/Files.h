// File-system helpers for replacing stored files without ever leaving a half-written one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace os {

// Replaces (or creates) `path` with `bytes`: a temporary file in the same folder is written,
// synced and renamed over `path`, then the folder is synced. On failure answers false with
// errno telling why; `path` then holds either its old or (only when the final folder sync
// failed) its new content, never a part, and no temporary file is left.
// `mode` gives the permission bits of the new file.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode = 0644);
bool writeFileAtomically(const std::string& path, std::string_view text, mode_t mode = 0644);

// Writes `bytes` over the range of the existing file `path` that starts at `offset`, in
// place, and syncs the file: no new block is taken, so it works where a full disk refuses
// `writeFileAtomically`. The range must lie within the file (it never grows); false with
// errno otherwise or on failure. A crash may leave the range partly written.
bool overwriteFileRange(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes);

// Makes the entries of folder `path` (a rename or a new file) durable. False with errno on failure.
bool fsyncDirectory(const std::string& path);

}  // namespace os
