// A file that holds named member files (such as a ZIP archive), addressed as "container|member".
#pragma once

#include "FSAI/CFileEnumeratorRef.h"
#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <string>

namespace SERI {

// Containers are opened by the ending of their file name through the
// container factory, with which each kind registers (the storage registers
// "zip"). Header-only, so that the serialisation links without the libraries
// that implement containers.
class IFileContainer {
public:
    // The container factory: open and release functions by file-name ending.
    class CFactory;

    virtual ~IFileContainer() = default;

    // Forgets what was read; the next use reads the container again.
    virtual void close() = 0;
    // The size of a member in bytes; 0 when there is no such member.
    virtual std::uint32_t getMemberSize(const std::string& name) = 0;
    // The members whose names match `pattern` ("" or "*" every member,
    // "*.xml" those ending in ".xml", "ui_*" those beginning with "ui_",
    // anything else the member of that name), or an empty holder.
    virtual FSAI::CFileEnumeratorRef createEnumerator(const std::string& pattern) = 0;
    // A reader on the member's content, or an empty pointer when there is
    // no such member or it cannot be read.
    virtual MMU::CRcPtr<FSAI::IReader> openMember(const std::string& name) = 0;
    // Whether the container could be read.
    virtual bool isValid() = 0;
};

}  // namespace SERI
