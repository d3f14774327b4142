// The network read from its file below the data directory: the file found by folder and name, a missing file refused.
#include "NetworkFixture.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>

namespace emulatortest {
namespace {

namespace fs = std::filesystem;

class NetworkFile : public NetworkFixture {
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        m_start = fs::current_path();
        char pattern[] = "/tmp/vxk-network-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = fs::canonical(pattern);
        fs::create_directories(m_root / "bin" / "AppData" / "Sim");
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory((m_root / "bin" / "Program").string()));
    }

    void TearDown() override
    {
        FSAI::IAbstractFactory::destroyInstance();
        fs::current_path(m_start);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
        NetworkFixture::TearDown();
    }

    bool loadAndLink(const std::string& fileName, const std::string& folder)
    {
        bool accepted = false;
        testing::internal::CaptureStdout();
        runOn(m_thread, [&] {
            m_network = std::make_unique<PFE::CExpressionNamespace>(store());
            accepted = m_network->load(fileName, folder) && m_network->link();
        });
        m_trace = testing::internal::GetCapturedStdout();
        return accepted;
    }

    fs::path m_start;
    fs::path m_root;
};

TEST_F(NetworkFile, readFromTheFolderBelowTheDataDirectory)
{
    std::ofstream(m_root / "bin" / "AppData" / "Sim" / "Net1.xml") << network(input("In", 0.5) + probe("Out", "In"));
    ASSERT_TRUE(loadAndLink("Net1.xml", "V:\\Sim")) << m_trace;
    EXPECT_DOUBLE_EQ(value("Out"), 0.5);
}

TEST_F(NetworkFile, missingFile_refusedWithAnErrorLine)
{
    EXPECT_FALSE(loadAndLink("Missing1.xml", "V:\\Sim"));
    EXPECT_NE(m_trace.find("expression network 'V:\\Sim\\Missing1.xml' could not be opened"), std::string::npos)
        << m_trace;
    EXPECT_TRUE(assertions().empty());
}

TEST_F(NetworkFile, folderLeavingTheDataDirectory_refused)
{
    std::ofstream(m_root / "Out1.xml") << network(input("In", 0.5));
    EXPECT_FALSE(loadAndLink("Out1.xml", "V:\\..\\.."));
    EXPECT_FALSE(loadAndLink("Out1.xml", "..\\.."));
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace emulatortest
