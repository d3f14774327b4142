// A file that holds named member files (such as a ZIP archive), addressed as "container|member".
#pragma once

#include "FSAI/CFileEnumeratorRef.h"
#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace SERI {

// Containers are opened by the ending of their file name through the
// container factory, with which each kind registers (the storage registers
// "zip"), so the serialisation links without the libraries that implement
// containers.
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

// The ending of a file name is the text after its last "." in lower case (a
// name without "." is its own ending): "Scripts.ZIP" has the ending "zip".
// The table is filled at start-up; a lock keeps a late registration safe
// against readers on other threads, and the functions run outside it.
class IFileContainer::CFactory {
public:
    // The container of the file `containerName` (passed on unchanged), or an
    // empty pointer.
    using OpenFunction = MMU::CRcPtr<IFileContainer> (*)(const std::string& containerName);
    // Releases what the kind keeps of `containerName`; an empty name releases everything.
    using ReleaseFunction = void (*)(const std::string& containerName);

    static CFactory& instance();

    // An ending registered already is reported through the assertion
    // function ("IFileContainer"); the first registration stays.
    void registerContainerType(const std::string& ending, OpenFunction open, ReleaseFunction release);
    // Shut-down of the kind's owner; nothing when the ending is not registered.
    void unregisterContainerType(const std::string& ending);

    // The container, when its ending is registered and it could be read;
    // otherwise an empty pointer.
    MMU::CRcPtr<IFileContainer> openContainer(const std::string& containerName);
    // The release function of the name's ending; an empty name calls every
    // release function with an empty name.
    void releaseContainer(const std::string& containerName);
    // "container|member": the path is split at every "|"; the first part
    // names the container, the others joined without separators the member
    // ("a.zip|b|c.xml" is the member "bc.xml" of "a.zip"). Empty for a path
    // without "|", an unknown or unreadable container and a missing member,
    // each but the first with an Error line on "SERI".
    MMU::CRcPtr<FSAI::IReader> openFile(const std::string& path);

    static std::string getEnding(const std::string& name);

private:
    class CType {
    public:
        OpenFunction open{nullptr};
        ReleaseFunction release{nullptr};
    };

    CFactory() = default;

    bool findType(const std::string& ending, CType& type);

    std::mutex m_lock;
    std::map<std::string, CType> m_types;
};

}  // namespace SERI
