// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include "support/FileBytes.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace ostest {

class TempFolder {
public:
    TempFolder()
    {
        char name[] = "/tmp/vxk-os-XXXXXX";
        const char* made = ::mkdtemp(name);
        m_path = made != nullptr ? made : "";
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // The names in the folder (recursively, relative), to see what a write left behind.
    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path)) {
            names.insert(std::filesystem::relative(entry.path(), m_path).string());
        }
        return names;
    }

private:
    std::string m_path;
};

using testsupport::readFile;
using testsupport::writeFile;

}  // namespace ostest
