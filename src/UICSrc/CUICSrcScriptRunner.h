// Runs the service script of the current test sub mode when a production-test command arrives, and shows its state and output as one status text.
#pragma once

#include "CMDI/CCmdExecuter.h"
#include "CMDI/CMsgCMDOutput.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICSrc {

// Made and used on the window thread; its receivers and its scripts run
// there. One script runs at a time (while the executer is not null); the
// output receiver is attached only while one runs. The executers are kept in
// a set of the runner's, so that a script still running when the runner goes
// is deleted with it.
class CUICSrcScriptRunner : public CMDI::CCmdExecuter::ICmdExecuterCB,
                            public CMDI::CMsgCMDOutput::CMsgCMDOutputReceiver,
                            public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedReceiver,
                            public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver,
                            public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender {
public:
    static constexpr const char* kArchivePrefix = "servicescriptsstandard.zip|";
    static constexpr const char* kScriptEnding = ".xml";
    static constexpr const char* kRunningText = "Running...";
    static constexpr const char* kFailedToLoadText = "Failed to Load: ";
    static constexpr const char* kFailedText = "Test failed!";
    static constexpr const char* kSuccessfulText = "Successful!";
    static constexpr const char* kAbortVariable = "$abort";
    // The mode pair of no running script ("LAST_RUNMODE", "LAST_SUBMODE").
    static constexpr std::int32_t kNoRunMode = 10;
    static constexpr std::int32_t kNoSubMode = 207;
    // The shown text holds at most this many characters.
    static constexpr std::size_t kDisplaySize = 100;
    static constexpr std::int32_t kCommandStart = 0;
    static constexpr std::int32_t kCommandStep = 1;
    static constexpr std::int32_t kCommandStop = 2;
    static constexpr std::uint32_t kResponseRunning = 1;
    static constexpr std::uint32_t kResponsePassed = 3;
    static constexpr std::uint32_t kResponseFailed = 4;

    // The status text's model: each request for the text provider first
    // copies the text into the display buffer.
    class CModel : public UIF::CUIFDefaultPresentationModel {
    public:
        explicit CModel(CUICSrcScriptRunner* runner) : m_runner(runner) {}
        ~CModel() override;
        // An empty text once the runner went.
        UIF::IUIFTextProvider* textProvider() override;
        void forgetRunner() { m_runner = nullptr; }

    private:
        CUICSrcScriptRunner* m_runner;
        char m_display[kDisplaySize]{};
        UIF::CUIFSimpleTextProvider* m_provider{nullptr};
    };

    CUICSrcScriptRunner();
    ~CUICSrcScriptRunner() override;
    CUICSrcScriptRunner(const CUICSrcScriptRunner&) = delete;
    CUICSrcScriptRunner& operator=(const CUICSrcScriptRunner&) = delete;

    // Command 0 (start) or 1 (step) starts the script of `subMode`, 2 (stop)
    // asks the running one to abort; others do nothing.
    void runSubModeScript(std::int32_t runMode, std::int32_t subMode, std::int32_t command);
    // Empties the text and tells the model's observers.
    void clearText();
    // The machine's mode became (`runMode`, `subMode`): a script of another
    // page is stopped, and its end goes out as its response but shows
    // nothing here, so that no page shows a test that was not its own.
    void followPage(std::int32_t runMode, std::int32_t subMode);

    void onScriptFailed() override { endScript(false); }
    void onScriptSuccessful() override { endScript(true); }
    void onMsgCMDOutput(const CMDI::CMsgCMDOutput& message) override;
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override;
    void onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& message) override;

    // The status text's model, owned by its references (the runner keeps one).
    CModel* presentationModel() const { return m_model; }
    const std::string& text() const { return m_text; }
    bool isRunning() const { return m_executer != nullptr; }
    // A script runs whose page was left.
    bool isLeft() const { return m_executer != nullptr && m_left; }
    std::int32_t scriptRunMode() const { return m_runMode; }
    std::int32_t scriptSubMode() const { return m_subMode; }
    // The session id of the running script.
    std::uint32_t runId() const { return m_runId; }

    // The path of the script of `subMode`.
    static std::string scriptPath(std::int32_t subMode);

private:
    void startScript(std::int32_t runMode, std::int32_t subMode);
    void endScript(bool successful);
    // "Test failed!", followed by the script's last output line when it gave one.
    std::string failedText() const;
    // Terminates the executer and forgets it.
    void dropExecuter();

    std::string m_text;
    // The last output line of the running script.
    std::string m_lastOutput;
    std::uint32_t m_runId{0};
    // The running script's page was left: its output and end show nowhere.
    bool m_left{false};
    std::int32_t m_runMode{kNoRunMode};
    std::int32_t m_subMode{kNoSubMode};
    CMDI::CCmdExecuter* m_executer{nullptr};
    CModel* m_model;
    std::unique_ptr<CMDI::CCmdExecuterSet> m_scripts;
};

}  // namespace UICSrc
