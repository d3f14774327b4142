// A listing of a folder or an archive, shared by counting its holders.
#pragma once

#include "FSAI/CFileEntry.h"
#include "OSSI/IOSServiceMGR.h"

#include <cstdint>

namespace FSAI {

// Header-only, so that every library handing enumerators around (the
// serialisation's file containers too) links without the storage library.
// The count starts at 0; whoever hands an enumerator out adds the first
// reference, and the release that brings it back to 0 deletes the
// enumerator. Hold it in a `CFileEnumeratorRef`. An enumerator belongs to the
// thread that created it.
class IFileEnumerator {
public:
    IFileEnumerator() = default;
    IFileEnumerator(const IFileEnumerator&) = delete;
    IFileEnumerator& operator=(const IFileEnumerator&) = delete;

    // The current entry, then advances; an empty entry when none is left.
    virtual CFileEntry next() = 0;
    // Whether an entry is available.
    virtual bool hasNext() = 0;

    // Both go through the OS services' 16-bit atomic counter.
    void addRef() { OSSI::increment16(m_refCount); }
    void release()
    {
        if (OSSI::decrement16(m_refCount) == 0) {
            delete this;
        }
    }

protected:
    virtual ~IFileEnumerator() = default;

private:
    std::uint16_t m_refCount{0};
};

}  // namespace FSAI
