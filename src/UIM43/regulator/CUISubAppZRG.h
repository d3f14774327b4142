// The stitch-regulator screen area: the sewing screens' application in the stitch regulator's pattern family, with its own window.
#pragma once

#include "UIM43/shared/CUISewAreaApp.h"

namespace UIM43 {

class CUIWinZRG;

// It shows the stitch regulator's pattern family.
class CUISubAppZRG : public CUISewAreaAppWithWindow<CUISubAppZRG, CUIWinZRG> {
public:
    CUISubAppZRG();
    ~CUISubAppZRG() override;

    // Builds the window and writes the snapshot settings.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;

    const char* getName() const override { return "CUISubAppZRG"; }
    const char* getReactiveName() const override { return "CUISubAppZRG"; }

private:
    // The machine functions the area maps on entry.
    void mapMachineFunctions();
};

}  // namespace UIM43
