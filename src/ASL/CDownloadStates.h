// The states of the foot's firmware download.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace ASL {

class CDownload;

// ROOT: working (initial), terminationPrepared
// working: downloadIdle (initial), downloadRunning
// downloadIdle: idle (initial), tm1, tm2, tm3, readingFailed, wrongResult, timeout
// downloadRunning: preparingDownload (initial), downloadingFirmware, verifying, startingApplication
// preparingDownload: gettingMode (initial), startingBootloaderMode, gettingBootloaderVersion,
//                    gettingApplicationVersion, gettingHardwareVersion, gettingPageSize, erasingChip, tm,
//                    PREPARED_SUCCESSFULLYHelperState and two PREPARING_FAILED completion states
// downloadingFirmware: settingAddress (initial), downloadingFirmware_tm2, fillingBuffer, downloadingFirmware_tm3,
//                      tm4, writingPage, tm5, downloadingFirmware_tm1, LOADED_SUCCESSFULLYHelperState
// verifying: settingStartAddress (initial), readingProgrammMemory, VERIFIED_SUCCESSFULLYHelperState

using CDownload_State = OMOwnedState<CDownload>;

// What a state does when its awaited event comes; the owner's `advance` runs
// it and answers the state to go to.
enum class EDownloadStep : std::uint8_t {
    None,
    ModeIs,
    ModeAgain,
    ApplicationVersion,
    HardwareVersion,
    PageSize,
    ReadFile,
    Erased,
    FirstAddress,
    Addressed,
    FillBuffer,
    Filled,
    FillRefused,
    RetryFill,
    WritePage,
    Written,
    NextPage,
    PageAddress,
    ReadMemory,
    WordVerified,
    WordDiffers,
    Started,
};

// Takes a termination request while the download rests.
class CDownload_working final : public CDownload_State {
public:
    CDownload_working(CDownload& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The bootloader version's answer starts a download; a failure that reaches it ends in a final state.
class CDownload_downloadIdle final : public CDownload_State {
public:
    CDownload_downloadIdle(CDownload& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A final state of one download: its entry reports how it ended.
class CDownload_final final : public CDownload_State {
public:
    enum class EKind : std::uint8_t { ReadingFailed, WrongResult, Timeout };
    CDownload_final(CDownload& owner, OMState& parent, const char* name, EKind kind);
    void enter() override;

private:
    EKind m_kind;
};

// Failures and termination while the download runs.
class CDownload_downloadRunning final : public CDownload_State {
public:
    CDownload_downloadRunning(CDownload& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A composite phase that writes its name on entry; the preparation also
// starts its mode queries.
class CDownload_phase final : public CDownload_State {
public:
    CDownload_phase(CDownload& owner, OMState& parent, const char* name, bool preparation);
    void enter() override;

private:
    bool m_preparation;
};

// Waits for one answer (`evASLCommandDone`, or `evASLModeIs` in gettingMode),
// optionally also for a refusal; the step decides where to go.
class CDownload_waiting final : public CDownload_State {
public:
    CDownload_waiting(CDownload& owner, OMState& parent, const char* name, bool traced, EDownloadStep onDone,
                      EDownloadStep onFailed = EDownloadStep::None);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    bool m_traced;
    EDownloadStep m_onDone;
    EDownloadStep m_onFailed;
};

// Waits `ms` on the download's message timer, then runs its step.
class CDownload_timed final : public CDownload_State {
public:
    CDownload_timed(CDownload& owner, OMState& parent, const char* name, std::uint32_t ms, EDownloadStep step,
                    OMState* target = nullptr);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    std::uint32_t m_ms;
    EDownloadStep m_step;
    OMState* m_target;
};

// Between two pages: a 10 ms framework time-out (the message timer it also
// starts is not waited for), then the next page's address.
class CDownload_downloadingFirmware_tm1 final : public CDownload_State {
public:
    CDownload_downloadingFirmware_tm1(CDownload& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace ASL
