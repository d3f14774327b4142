// Loads new application firmware into the foot: bootloader, versions, page size, the update file's pages written and read back, the new application started.
#pragma once

#include "ASL/CDownloadStates.h"
#include "ASL/CFirmwareFile.h"
#include "ASL/CZrgJob.h"
#include "MSGI/CMsgTimer.h"
#include "UICI/CMsgUICMessageBoxShow.h"

#include <cstdint>
#include <string>

class OMThread;

namespace ASL {

class CCommand;
class CFillBuffer;
class CGetMode;
class CGetPageSize;
class CGetVersion;
class CPageWrite;
class CReadProgrammMemory;
class CSetAddress;
class CStartApplication;
class CStartBootloaderMode;
class CUpdateTable;

// A job: `execute` asks for the bootloader version; its answer starts the
// preparation (at most five mode queries with a bootloader start after each
// 'a', then 'B', 'E', 'H', the page size, the file, the erase and 1200 ms),
// the writing (per page: address, 160 ms, fill, 10 ms, write, 10 + 10 ms;
// two refused fills per download are tried again) and the verification
// (every word read back, the address set at each page start; two
// differing passes per download start over), then the application start.
// The client hears `commandDone`, `commandFailed` or, after the download
// started over twice because a request timed out, `commandTimeout`. An
// unusable update file shows the check-USB box and empties the update table.
// Made on the thread it binds to (the timer's receiver binds there).
class CDownload final : public CZrgJob,
                        public MSGI::CMsgTimer::CMsgTimerReceiver,
                        public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    static constexpr std::uint32_t kModeQueryLimit = 5;
    static constexpr std::uint32_t kRetryLimit = 2;
    static constexpr const char* kUsbMessage =
        "Please check if USB-stick is connected and if update software is on USB-stick.";

    CDownload(OMThread* thread, CZRGReader& reader, CZRGWriter& writer);
    ~CDownload() override;

    // Set once by the owner before the behaviour starts (not owned).
    void setUpdateTable(CUpdateTable* table) { m_updateTable = table; }
    void setCommands(CCommand* command, CFillBuffer* fillBuffer, CGetMode* getMode, CGetPageSize* getPageSize,
                     CGetVersion* getVersion, CPageWrite* pageWrite, CReadProgrammMemory* readMemory,
                     CSetAddress* setAddress, CStartApplication* startApplication,
                     CStartBootloaderMode* startBootloader);

    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;
    void modeIs(char mode) override;
    void pageSizeIs(std::uint8_t size) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    std::size_t getPageCount() const { return m_pages.size(); }

private:
    friend class CDownload_working;
    friend class CDownload_downloadIdle;
    friend class CDownload_final;
    friend class CDownload_downloadRunning;
    friend class CDownload_phase;
    friend class CDownload_waiting;
    friend class CDownload_timed;
    friend class CDownload_downloadingFirmware_tm1;

    // Runs `step` and answers the state to go to (null: stay).
    OMState* advance(EDownloadStep step, char mode = 0);
    void queryMode();
    void requestVersion(char kind);
    // False when the file could not be read whole; `m_pages` may be empty after a true.
    bool readFirmware();
    void giveCurrentPage();
    void setAddressOfCurrentPage();
    void startVerification();
    void startTimer(std::uint32_t ms);
    void showUsbMessage();
    void reportReadingFailed();
    void reportWrongResult();
    void reportTimeout();
    void reportDone();

    CUpdateTable* m_updateTable{nullptr};
    CCommand* m_command{nullptr};
    CFillBuffer* m_fillBuffer{nullptr};
    CGetMode* m_getMode{nullptr};
    CGetPageSize* m_getPageSize{nullptr};
    CGetVersion* m_getVersion{nullptr};
    CPageWrite* m_pageWrite{nullptr};
    CReadProgrammMemory* m_readMemory{nullptr};
    CSetAddress* m_setAddress{nullptr};
    CStartApplication* m_startApplication{nullptr};
    CStartBootloaderMode* m_startBootloader{nullptr};

    CFirmwareFile::Pages m_pages;
    std::size_t m_cursor{0};
    std::uint32_t m_verifyOffset{0};
    std::uint8_t m_pageSize{0};
    std::uint32_t m_retries{0};
    std::uint32_t m_timeouts{0};

    CDownload_working m_working;
    CDownload_downloadIdle m_downloadIdle;
    OMState m_idle;
    CDownload_final m_readingFailed;
    CDownload_final m_wrongResult;
    CDownload_final m_timeout;
    CDownload_timed m_tm1;
    CDownload_timed m_tm2;
    CDownload_timed m_tm3;
    CDownload_downloadRunning m_downloadRunning;
    CDownload_phase m_preparingDownload;
    CDownload_waiting m_gettingMode;
    CDownload_waiting m_startingBootloaderMode;
    CDownload_waiting m_gettingBootloaderVersion;
    CDownload_waiting m_gettingApplicationVersion;
    CDownload_waiting m_gettingHardwareVersion;
    CDownload_waiting m_gettingPageSize;
    CDownload_waiting m_erasingChip;
    CDownload_timed m_tm;
    CJunctionState m_prepared;
    CJunctionState m_preparingFailed1;
    CJunctionState m_preparingFailed2;
    CDownload_phase m_downloadingFirmware;
    CDownload_waiting m_settingAddress;
    CDownload_timed m_firmwareTm2;
    CDownload_waiting m_fillingBuffer;
    CDownload_timed m_firmwareTm3;
    CDownload_timed m_tm4;
    CDownload_waiting m_writingPage;
    CDownload_timed m_tm5;
    CDownload_downloadingFirmware_tm1 m_firmwareTm1;
    CJunctionState m_loaded;
    CDownload_phase m_verifying;
    CDownload_waiting m_settingStartAddress;
    CDownload_waiting m_readingProgrammMemory;
    CJunctionState m_verified;
    CDownload_waiting m_startingApplication;
    CTerminationPreparedState m_terminationPrepared;
};

}  // namespace ASL
