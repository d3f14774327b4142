#include "ASL/CDownload.h"

#include "ASL/ASLEvents.h"
#include "ASL/CCommand.h"
#include "ASL/CFillBuffer.h"
#include "ASL/CGetMode.h"
#include "ASL/CGetPageSize.h"
#include "ASL/CGetVersion.h"
#include "ASL/CPageWrite.h"
#include "ASL/CReadProgrammMemory.h"
#include "ASL/CSetAddress.h"
#include "ASL/CStartApplication.h"
#include "ASL/CStartBootloaderMode.h"
#include "ASL/CUpdateTable.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <span>

namespace ASL {

namespace {

void infoDownload(const std::string& text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

void errorDownload(const std::string& text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

CDownload::CDownload(OMThread* thread, CZRGReader& reader, CZRGWriter& writer)
    : CZrgJob(thread, reader, writer, "CDownload"),
      m_working(*this, getRootState()),
      m_downloadIdle(*this, m_working),
      m_idle(m_downloadIdle, "idle"),
      m_readingFailed(*this, m_downloadIdle, "readingFailed", CDownload_final::EKind::ReadingFailed),
      m_wrongResult(*this, m_downloadIdle, "wrongResult", CDownload_final::EKind::WrongResult),
      m_timeout(*this, m_downloadIdle, "timeout", CDownload_final::EKind::Timeout),
      m_tm1(*this, m_downloadIdle, "tm1", 10, EDownloadStep::None, &m_readingFailed),
      m_tm2(*this, m_downloadIdle, "tm2", 10, EDownloadStep::None, &m_wrongResult),
      m_tm3(*this, m_downloadIdle, "tm3", 10, EDownloadStep::None, &m_timeout),
      m_downloadRunning(*this, m_working),
      m_preparingDownload(*this, m_downloadRunning, "preparingDownload", true),
      m_gettingMode(*this, m_preparingDownload, "gettingMode", true, EDownloadStep::None),
      m_startingBootloaderMode(*this, m_preparingDownload, "startingBootloaderMode", true, EDownloadStep::ModeAgain),
      m_gettingBootloaderVersion(*this, m_preparingDownload, "gettingBootloaderVersion", true,
                                 EDownloadStep::ApplicationVersion),
      m_gettingApplicationVersion(*this, m_preparingDownload, "gettingApplicationVersion", true,
                                  EDownloadStep::HardwareVersion),
      m_gettingHardwareVersion(*this, m_preparingDownload, "gettingHardwareVersion", true, EDownloadStep::PageSize),
      m_gettingPageSize(*this, m_preparingDownload, "gettingPageSize", true, EDownloadStep::ReadFile),
      m_erasingChip(*this, m_preparingDownload, "erasingChip", true, EDownloadStep::Erased),
      m_tm(*this, m_preparingDownload, "tm", 1200, EDownloadStep::FirstAddress),
      m_prepared(m_preparingDownload, "PREPARED_SUCCESSFULLYHelperState"),
      m_preparingFailed1(m_preparingDownload, "PREPARING_FAILEDHelperState"),
      m_preparingFailed2(m_preparingDownload, "preparingDownload_PREPARING_FAILEDHelperState"),
      m_downloadingFirmware(*this, m_downloadRunning, "downloadingFirmware", false),
      m_settingAddress(*this, m_downloadingFirmware, "settingAddress", false, EDownloadStep::Addressed),
      m_firmwareTm2(*this, m_downloadingFirmware, "downloadingFirmware_tm2", 160, EDownloadStep::FillBuffer),
      m_fillingBuffer(*this, m_downloadingFirmware, "fillingBuffer", false, EDownloadStep::Filled,
                      EDownloadStep::FillRefused),
      m_firmwareTm3(*this, m_downloadingFirmware, "downloadingFirmware_tm3", 10, EDownloadStep::WritePage),
      m_tm4(*this, m_downloadingFirmware, "tm4", 10, EDownloadStep::RetryFill),
      m_writingPage(*this, m_downloadingFirmware, "writingPage", false, EDownloadStep::Written),
      m_tm5(*this, m_downloadingFirmware, "tm5", 10, EDownloadStep::NextPage),
      m_firmwareTm1(*this, m_downloadingFirmware),
      m_loaded(m_downloadingFirmware, "LOADED_SUCCESSFULLYHelperState"),
      m_verifying(*this, m_downloadRunning, "verifying", false),
      m_settingStartAddress(*this, m_verifying, "settingStartAddress", false, EDownloadStep::ReadMemory),
      m_readingProgrammMemory(*this, m_verifying, "readingProgrammMemory", false, EDownloadStep::WordVerified,
                              EDownloadStep::WordDiffers),
      m_verified(m_verifying, "VERIFIED_SUCCESSFULLYHelperState"),
      m_startingApplication(*this, m_downloadRunning, "startingApplication", true, EDownloadStep::Started),
      m_terminationPrepared(getRootState())
{
    getRootState().setDefault(m_working);
    m_working.setDefault(m_downloadIdle);
    m_downloadIdle.setDefault(m_idle);
    m_downloadRunning.setDefault(m_preparingDownload);
    m_preparingDownload.setDefault(m_gettingMode);
    m_downloadingFirmware.setDefault(m_settingAddress);
    m_verifying.setDefault(m_settingStartAddress);
    m_prepared.setTarget(m_downloadingFirmware);
    m_preparingFailed1.setTarget(m_tm1);
    m_preparingFailed2.setTarget(m_tm1);
    m_loaded.setTarget(m_verifying);
    m_verified.setTarget(m_startingApplication);
}

CDownload::~CDownload()
{
    stopDispatching();
    stopTimer();
}

void CDownload::setCommands(CCommand* command, CFillBuffer* fillBuffer, CGetMode* getMode, CGetPageSize* getPageSize,
                            CGetVersion* getVersion, CPageWrite* pageWrite, CReadProgrammMemory* readMemory,
                            CSetAddress* setAddress, CStartApplication* startApplication,
                            CStartBootloaderMode* startBootloader)
{
    m_command = command;
    m_fillBuffer = fillBuffer;
    m_getMode = getMode;
    m_getPageSize = getPageSize;
    m_getVersion = getVersion;
    m_pageWrite = pageWrite;
    m_readMemory = readMemory;
    m_setAddress = setAddress;
    m_startApplication = startApplication;
    m_startBootloader = startBootloader;
}

void CDownload::execute(IZRGFootCB* client, IZrgCommandExecutor* executor)
{
    start(client, executor);
    requestVersion('B');
}

void CDownload::modeIs(char mode)
{
    CZrgJob::post(new evASLModeIs(mode));
}

void CDownload::pageSizeIs(std::uint8_t size)
{
    m_pageSize = size;
    CZrgJob::post(new evASLCommandDone());
}

void CDownload::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    CZrgJob::post(new evASLTimeElapsed());
}

OMState* CDownload::advance(EDownloadStep step, char mode)
{
    switch (step) {
    case EDownloadStep::None:
        return nullptr;
    case EDownloadStep::ModeIs:
        if (mode == 'a') {
            request(*m_startBootloader);
            return &m_startingBootloaderMode;
        }
        requestVersion('B');
        return &m_gettingBootloaderVersion;
    case EDownloadStep::ModeAgain:
        queryMode();
        return &m_gettingMode;
    case EDownloadStep::ApplicationVersion:
        requestVersion('E');
        return &m_gettingApplicationVersion;
    case EDownloadStep::HardwareVersion:
        requestVersion('H');
        return &m_gettingHardwareVersion;
    case EDownloadStep::PageSize:
        request(*m_getPageSize);
        return &m_gettingPageSize;
    case EDownloadStep::ReadFile:
        if (!readFirmware()) {
            showUsbMessage();
            return &m_preparingFailed2;
        }
        m_cursor = 0;
        if (m_pages.empty()) {
            showUsbMessage();
            return &m_preparingFailed1;
        }
        CCommand::setCode('e');
        request(*m_command);
        return &m_erasingChip;
    case EDownloadStep::Erased:
        return &m_tm;
    case EDownloadStep::FirstAddress:
        m_retries = 0;
        m_cursor = 0;
        giveCurrentPage();
        setAddressOfCurrentPage();
        return &m_prepared;
    case EDownloadStep::Addressed:
        return &m_firmwareTm2;
    case EDownloadStep::FillBuffer:
        request(*m_fillBuffer);
        return &m_fillingBuffer;
    case EDownloadStep::Filled:
        return &m_firmwareTm3;
    case EDownloadStep::FillRefused:
        return &m_tm4;
    case EDownloadStep::RetryFill:
        if (m_retries < kRetryLimit) {
            ++m_retries;
            giveCurrentPage();
            setAddressOfCurrentPage();
            errorDownload("CFillBuffer failed. Retry again.");
        } else {
            CZrgJob::post(new evASLCommandFailed());
            errorDownload("CFillBuffer failed.");
        }
        return &m_settingAddress;
    case EDownloadStep::WritePage:
        request(*m_pageWrite);
        return &m_writingPage;
    case EDownloadStep::Written:
        return &m_tm5;
    case EDownloadStep::NextPage:
        ++m_cursor;
        if (m_cursor < m_pages.size()) {
            giveCurrentPage();
            return &m_firmwareTm1;
        }
        startVerification();
        m_retries = 0;
        return &m_loaded;
    case EDownloadStep::PageAddress:
        setAddressOfCurrentPage();
        return &m_settingAddress;
    case EDownloadStep::ReadMemory:
        request(*m_readMemory);
        return &m_readingProgrammMemory;
    case EDownloadStep::WordVerified: {
        m_verifyOffset += 2;
        bool nextPage = false;
        if (m_verifyOffset >= m_pages[m_cursor]->getByteCount()) {
            ++m_cursor;
            m_verifyOffset = 0;
            nextPage = m_cursor < m_pages.size();
        }
        if (m_cursor >= m_pages.size()) {
            request(*m_startApplication);
            return &m_verified;
        }
        m_readMemory->setPage(m_pages[m_cursor]->getBytes(), m_verifyOffset);
        if (nextPage) {
            setAddressOfCurrentPage();
            return &m_settingStartAddress;
        }
        request(*m_readMemory);
        return &m_readingProgrammMemory;
    }
    case EDownloadStep::WordDiffers:
        if (m_retries < kRetryLimit) {
            ++m_retries;
            startVerification();
            errorDownload("VerifyData failed. Retry again.");
        } else {
            CZrgJob::post(new evASLCommandFailed());
            errorDownload("VerifyData failed.");
        }
        return &m_settingStartAddress;
    case EDownloadStep::Started:
        reportDone();
        return &m_idle;
    }
    return nullptr;
}

void CDownload::queryMode()
{
    if (m_retries < kModeQueryLimit) {
        request(*m_getMode);
        ++m_retries;
        return;
    }
    infoDownload("cannot switch ZRG-Foot from ApplicationMode to BootloaderMode.");
    CZrgJob::post(new evASLCommandFailed());
}

void CDownload::requestVersion(char kind)
{
    CGetVersion::setVersionKind(kind);
    request(*m_getVersion);
}

bool CDownload::readFirmware()
{
    m_pages.clear();
    const std::string name = m_updateTable != nullptr ? m_updateTable->getUpdateFileName() : std::string();
    std::string text;
    std::string problem;
    if (!name.empty() && CFirmwareFile::readText(name, text, problem) &&
        CFirmwareFile::parse(text, 2U * m_pageSize, m_pages, problem)) {
        infoDownload("Firmware was read.");
        return true;
    }
    errorDownload("ZRG-foot update software file could not be read. Filename:" + name + " (" + problem + ")");
    return false;
}

void CDownload::giveCurrentPage()
{
    const CPage& page = *m_pages[m_cursor];
    m_fillBuffer->setPage(page.getBytes(), static_cast<std::uint16_t>(page.getWordAddress()));
}

void CDownload::setAddressOfCurrentPage()
{
    CSetAddress::setAddress(static_cast<std::uint16_t>(m_pages[m_cursor]->getWordAddress()));
    request(*m_setAddress);
}

void CDownload::startVerification()
{
    m_verifyOffset = 0;
    m_cursor = 0;
    m_readMemory->setPage(m_pages[0]->getBytes(), 0);
    setAddressOfCurrentPage();
}

void CDownload::startTimer(std::uint32_t ms)
{
    stopTimer();
    startTimerOnce(ms);
}

void CDownload::showUsbMessage()
{
    sendMsgUICMessageBoxShow(1, kUsbMessage);
    errorDownload(std::string("Message: ") + kUsbMessage);
}

void CDownload::reportReadingFailed()
{
    infoDownload("Download failed: Problems in reading from USB-Stick or compatibility of versions.");
    m_pages.clear();
    if (m_updateTable != nullptr) {
        m_updateTable->clearVersions();
    }
    if (jobClient() != nullptr) {
        jobClient()->commandFailed();
    }
    finish();
}

void CDownload::reportWrongResult()
{
    m_pages.clear();
    errorDownload("ZRG-Command execution command CDownload failed.");
    reader().resetUartDevice();
    writer().onStreamSent();
    if (jobClient() != nullptr) {
        jobClient()->commandFailed();
    }
    finish();
}

void CDownload::reportTimeout()
{
    errorDownload("ZRG-Command execution command CDownload failed: Command Timeout.");
    m_pages.clear();
    // Starts the download over through the job runner until its own repetitions are used up.
    readTimeout();
}

void CDownload::reportDone()
{
    m_pages.clear();
    infoDownload("downloadDone");
    if (jobClient() != nullptr) {
        jobClient()->commandDone();
    }
    finish();
}

}  // namespace ASL
