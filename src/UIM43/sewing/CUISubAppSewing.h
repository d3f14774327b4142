// The sewing screen area: the sewing screens' application bound into this machine's screen (its window, the stitch settings written on entry).
#pragma once

#include "UIM43/shared/CUISewAreaApp.h"

#include <cstdint>

namespace UIM43 {

class CUIWinSewing;

// It shows the sewing pattern family.
class CUISubAppSewing : public CUISewAreaAppWithWindow<CUISubAppSewing, CUIWinSewing> {
public:
    // The limit of the stitch history handed to the sewing controller.
    static constexpr std::int32_t kMaxHistoryStitchesId = 345;

    CUISubAppSewing();
    ~CUISubAppSewing() override;

    // Reads the history limit, writes the snapshot settings, keeps the
    // lists' controls shown, sets the scale maximum and builds the window.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    // The initial-user-setup box covers the area as the setup screen does.
    void onSuspend() override;
    void onResume() override;
    // Closes the window after the things.
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;

    const char* getName() const override { return "CUISubAppSewing"; }
    const char* getReactiveName() const override { return "CUISubAppSewing"; }

private:
    // The machine functions the area maps on entry.
    void mapMachineFunctions();
};

}  // namespace UIM43
