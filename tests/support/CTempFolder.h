// A fresh folder below /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <set>
#include <string>

namespace testsupport {

class CTempFolder {
public:
    CTempFolder();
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
