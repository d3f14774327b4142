// The listing of one folder below the data directory.
#pragma once

#include "FSAI/IFileEnumerator.h"

#include <cstddef>
#include <string>
#include <vector>

namespace FSAWin32 {

class CPathResolver;

// The folder is read once, at construction, and listed sorted by name in byte
// order; "." and ".." are listed like the other entries, so an existing empty
// folder lists two entries and a missing one none. An entry is read-only when
// its owner may not write it. A symbolic link is listed as what it leads to,
// and left out when it leads out of the data directory.
class CWin32FileEnumerator : public FSAI::IFileEnumerator {
public:
    // `osFolder`: a file-system path the file access has resolved; empty for
    // a refused one (then nothing is listed).
    CWin32FileEnumerator(const std::string& osFolder, const CPathResolver& resolver);

    FSAI::CFileEntry next() override;
    bool hasNext() override { return m_next < m_entries.size(); }

private:
    std::vector<FSAI::CFileEntry> m_entries;
    std::size_t m_next{0};
};

}  // namespace FSAWin32
