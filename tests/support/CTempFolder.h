// A fresh folder below /tmp (or another base) for one test, removed with everything in it afterwards.
#pragma once

#include <set>
#include <string>

namespace testsupport {

class CTempFolder {
public:
    CTempFolder();
    // Below `base` (an existing folder).
    explicit CTempFolder(const std::string& base);
    // A base in memory (/dev/shm) when there is one, else /tmp: for a test
    // that writes through to the disk often, where what it checks does not
    // depend on the disk (a write that survives the death of its process).
    static std::string memoryBase();
    // Folders a test made read-only are made writable again to be removed.
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // The names in the folder (recursively, relative), to see what a write left behind.
    std::set<std::string> entries() const;

private:
    std::string m_path;
};

}  // namespace testsupport
