// The user-interface application's subsystem manager: makes the resource factory of the user interface and, in its start step, shows the test screen.
#pragma once

#include "UICI/IUICMGR.h"

#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIM43/CUIM43TestScreen.h"

#include <cstdint>
#include <memory>

namespace UIM43 {

class CUIM43MGR : public UICI::IUICMGR {
public:
    CUIM43MGR();
    ~CUIM43MGR() override;

    const char* getName() const override { return "UIC"; }
    std::uint32_t getDefaultPriority() const override { return 30; }
    bool isFlagged() const override { return true; }
    bool runsInWinThread() const override { return true; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    // Shows the test screen on the kit's tree (nothing without a kit).
    void doStart() override;
    void doTerminate() override;

    UICUtil::CUIBitmapStreamFactory* bitmapStreamFactory() const { return m_bitmapStreams.get(); }
    CUIM43TestScreen* testScreen() const { return m_testScreen.get(); }

private:
    // Made in the create step on the window thread, where every bitmap is
    // decoded; gone at the end of the user interface.
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_bitmapStreams;
    std::unique_ptr<CUIM43TestScreen> m_testScreen;
};

}  // namespace UIM43
