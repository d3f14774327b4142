// The main application over a data directory with the built pictures and fonts, a host thread, and taps on the screen: the base of the pop-up windows' tests.
#pragma once

#include "UiAppFixture.h"

#include "support/CTempFolder.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"

#include <filesystem>
#include <memory>
#include <string>

namespace uiapptest {

class PopupsFixture : public UiAppFixture {
protected:
    void SetUp() override
    {
        const std::filesystem::path data = m_folder.path() + "/bin/AppData";
        std::filesystem::create_directories(data);
        for (const auto& entry : std::filesystem::directory_iterator(VXK_BUILT_DATA_DIR)) {
            if (entry.is_regular_file() && entry.path().filename().string().rfind("ui_", 0) == 0) {
                std::filesystem::copy_file(entry.path(), data / entry.path().filename());
            }
        }
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        UiAppFixture::SetUp();
        m_host = makeOwnerThread("Host", 15);
    }
    void TearDown() override
    {
        UiAppFixture::TearDown();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
    }
    // A press and release at (x, y), and what follows on both threads.
    void tap(int x, int y)
    {
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        down.data = 1;
        m_queue.post(down);
        PegMessage up(PegMsg::kPointerUp);
        up.point = down.point;
        m_queue.post(up);
        pump();
        settle();
        pump();
    }

    testsupport::CTempFolder m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    OMThread* m_host{nullptr};
};

}  // namespace uiapptest
