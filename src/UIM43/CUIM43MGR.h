// The user-interface application's subsystem manager: makes the resource factory of the user interface and the stand-in main application, which shows the test screen.
#pragma once

#include "UICI/IUICMGR.h"

#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIM43/CUIM43MainApp.h"

#include <cstdint>
#include <memory>

namespace UIM43 {

class CUIM43MGR : public UICI::IUICMGR {
public:
    CUIM43MGR();
    ~CUIM43MGR() override;

    std::uint32_t getDefaultPriority() const override { return 30; }
    bool isFlagged() const override { return true; }

    void doCreateSubSystem() override;
    void doTerminate() override;
    UICI::IUIMainApp* mainApp() override { return m_mainApp.get(); }

    UICUtil::CUIBitmapStreamFactory* bitmapStreamFactory() const { return m_bitmapStreams.get(); }

private:
    // Made in the create step on the window thread, where every bitmap is
    // decoded; gone at the end of the user interface.
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_bitmapStreams;
    // Made in the create step; it lives as long as the manager.
    std::unique_ptr<CUIM43MainApp> m_mainApp;
};

}  // namespace UIM43
