// The settings areas' fixture over a data directory of the test's own: the built archives (languages, skins, pictures, fonts) copied in, an empty memory-card folder, message boxes that answer as the test says and a trace controller with the test's records.
#pragma once

#include "SetupAreaFixture.h"

#include "support/CTempFolder.h"
#include "support/CTestTraceController.h"

#include "CMDI/CommandCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageCreators.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CommandCreators.h"
#include "PARI/MessageCreators.h"
#include "PLA/CZIPFileHandler.h"
#include "TCSI/CLogEntry.h"
#include "TCSI/ITraceControlMgr.h"
#include "TCSI/Trace.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "VFM/CKeyCodeMap.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace setupwintest {

// The log records a snapshot copies.
class CLogRecords : public testsupport::CTestTraceController {
public:
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& entries) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        entries = m_records;
        ++snapshots;
    }
    void set(std::vector<TCSI::CLogEntry> made)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_records = std::move(made);
    }
    int taken()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return snapshots;
    }

private:
    std::mutex m_lock;
    std::vector<TCSI::CLogEntry> m_records;
    int snapshots{0};
};

class CTraceControl : public TCSI::ITraceControlMgr {
public:
    explicit CTraceControl(TCSI::ITraceController* controller) : m_controller(controller) {}
    TCSI::ITraceController* getTraceController() override { return m_controller; }

private:
    TCSI::ITraceController* m_controller;
};

// The message boxes as the test answers them: each show takes the next
// answer (none left: cancelled); a confirmed text goes into the caller's
// parameter, as the edit box puts it there.
class CAnsweredBoxes : public UICUtil::IUIWinMsgBox::IFactory {
public:
    struct SAnswer {
        bool confirmed;
        std::string text;
    };

    std::int32_t showMessageBox(std::int32_t boxType, const char* /*text*/, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        shown.push_back(std::to_string(boxType) + " " + (value ? std::to_string(value->getId()) : std::string("-")));
        if (answers.empty()) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        const SAnswer answer = answers.front();
        answers.pop_front();
        if (!answer.confirmed) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        if (value) {
            value->setValue(new PARI::CVariant(answer.text));
        }
        return UICUtil::IUIWinMsgBox::kConfirmed;
    }

    std::deque<SAnswer> answers;
    Lines shown;
};

class SetupDataFixture : public SetupAreaFixture {
protected:
    void SetUp() override
    {
        // The program's data directory "AppData" beside its executable: the
        // built user-interface resources copied (the file access refuses
        // links out of the data directory), the memory card a folder of the
        // test's own.
        const std::string root = std::filesystem::canonical(m_folder.path()).string();
        m_data = root + "/bin/AppData";
        std::filesystem::create_directories(m_data + "/PC_CARD");
        for (const auto& entry : std::filesystem::directory_iterator(VXK_BUILT_DATA_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("ui_", 0) == 0) {
                std::filesystem::copy_file(entry.path(), m_data + "/" + name);
            }
        }
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(root + "/bin/SimulatorVelmoraQ71"));
        MSGI::registerMessageCreators();
        PARI::registerMessageCreators();
        CMDI::registerCommandCreators();
        PARI::registerCommandCreators();
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_traceControl = std::make_unique<CTraceControl>(&m_records);
        m_traceBefore = TCSI::getTraceControlMgr();
        TCSI::setTraceControlMgr(m_traceControl.get());
        SetupAreaFixture::SetUp();
        // The application installs its own box factory as it initialises
        // and deletes the installed one when it ends.
        m_boxesBefore = UICUtil::IUIWinMsgBox::factory();
        UICUtil::IUIWinMsgBox::setFactory(&m_boxes);
    }
    void TearDown() override
    {
        UICUtil::IUIWinMsgBox::setFactory(m_boxesBefore);
        SetupAreaFixture::TearDown();
        TCSI::setTraceControlMgr(m_traceBefore);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        VFM::CKeyCodeMap::destroyInstance();
    }

    void defineText(std::int32_t id, const std::string& text)
    {
        m_store->defineText(id, text);
        settle();
        pump();
    }
    void publishText(std::int32_t id, const std::string& text)
    {
        m_store->publishText(id, text);
        settle();
        pump();
    }
    std::string readDataFile(const std::string& name) const
    {
        std::ifstream file(m_data + "/" + name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void writeDataFile(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_data + "/" + name, std::ios::binary) << text;
    }
    // Kit ticks until the faders and the window deck's animation are done.
    void rest() { ticks(14); }

    testsupport::CTempFolder m_folder;
    std::string m_data;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    CLogRecords m_records;
    std::unique_ptr<CTraceControl> m_traceControl;
    TCSI::ITraceControlMgr* m_traceBefore{nullptr};
    CAnsweredBoxes m_boxes;
    UICUtil::IUIWinMsgBox::IFactory* m_boxesBefore{nullptr};
};

}  // namespace setupwintest
