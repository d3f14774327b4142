// The production test's window of the service area: the production test shows no window, so its build makes nothing.
#pragma once

#include "UIM43/shared/CUIWinRoot.h"

#include "UICSrc/CUICSrcWinService.h"

class PegThing;

namespace UIM43 {

class CUISubAppService;

// A null sub-application asserts ("CUIWinPTPAM" 128).
class CUIWinPTPAM : public UICSrc::CUICSrcWinService {
public:
    explicit CUIWinPTPAM(CUISubAppService* subApp);

    // Builds nothing: in the production test the screen shows no window of
    // the service area.
    void createWindow(PegThing* parent);
    void close() override { m_root.close(); }
    bool isOpen() const { return m_root.exists(); }
    PegThing* root() const { return m_root.root(); }
    CUISubAppService* subApp() const { return m_subApp; }

private:
    CUIWinRoot m_root;
    CUISubAppService* m_subApp;
};

}  // namespace UIM43
