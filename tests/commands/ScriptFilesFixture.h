// Scripts from files: a data directory of the test's own, and a recorder of the value messages sent.
#pragma once

#include "CommandsFixture.h"

#include "CMDI/CCmdExecuter.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/CMsgValue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace cmdtest {

// The names of the value messages sent, in order.
class CValueNames : public MSGI::CMsgValue::CMsgValueReceiver {
public:
    void onMsgValue(const MSGI::CMsgValue& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_names.push_back(message.getValueName());
    }
    std::vector<std::string> names()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_names;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_names;
};

// A data directory below a fresh temporary folder ("<root>/bin/AppData"),
// where the program's file access finds it. Subclasses enter it in their
// SetUp and leave it in their TearDown, each at the point their order needs.
class ScriptFilesFixture : public CommandsFixture {
protected:
    // `pattern` is a mkdtemp pattern; `subdirectory` is made below AppData.
    void enterDataDirectory(const char* pattern, const std::string& subdirectory = "")
    {
        m_previousDirectory = std::filesystem::current_path();
        std::string folder = pattern;
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_root = std::filesystem::canonical(folder).string();
        std::filesystem::create_directories(m_root + "/bin/AppData" + subdirectory);
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(m_root + "/bin/SimulatorVelmoraQ71"));
    }
    void leaveDataDirectory()
    {
        FSAI::IAbstractFactory::destroyInstance();
        std::filesystem::current_path(m_previousDirectory);
        std::filesystem::remove_all(m_root);
    }

    void writeFile(const std::string& name, const std::string& text)
    {
        std::ofstream(m_root + "/bin/AppData/" + name, std::ios::binary) << text;
    }
    // Loads `path` in a new executer and, when that works, runs it.
    bool loadAndRun(const std::string& path)
    {
        finish();
        m_client.reset();
        bool loaded = false;
        onScriptThread([&] {
            m_executer = new CMDI::CCmdExecuter();
            loaded = m_executer->load(path);
            if (loaded) {
                m_executer->run(&m_client, false);
            }
        });
        settle();
        return loaded;
    }

    std::string m_root;
    std::filesystem::path m_previousDirectory;
};

}  // namespace cmdtest
