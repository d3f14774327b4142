// Test fixture of the storage tests: OS services, a recorder of traces and assertions, a private folder and the zip tool.
#pragma once

#include "support/CConsoleTraceTest.h"
#include "support/CTempFolder.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace storagetest {

using testsupport::CTempFolder;
using testsupport::readFile;
using testsupport::writeFile;

void makeFolder(const std::string& path);

// Runs the `zip` tool in `folder` with `arguments` (no shell); true when it succeeded.
bool runZip(const std::string& folder, const std::vector<std::string>& arguments);

// Gives the OS services, catches the assertion function and the trace
// lines (console lines, captured from standard output) for one test, and
// keeps the current directory as it was.
class CStorageTest : public testsupport::CConsoleTraceTest {
protected:
    CStorageTest() = default;
    // The test's folder below `folderBase`.
    explicit CStorageTest(const std::string& folderBase) : m_folder(folderBase) {}

    void SetUp() override;
    void TearDown() override;

    CTempFolder m_folder;

private:
    std::string m_startDirectory;
};

}  // namespace storagetest
