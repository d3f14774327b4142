// Fixture of the command tests: a script thread on the manual clock, scripts run by an executer, the trace lines captured.
#pragma once

#include "support/CScriptClient.h"
#include "support/MessageThreadsFixture.h"

#include "CMDI/CCmdExecuter.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace cmdtest {

using testsupport::CScriptClient;

// A script text: a composite at the root holding `elements` (each an
// "<Element v=...>" text).
std::string makeScript(std::initializer_list<std::string> elements);
// One "<Element v=class>" with the inner XML `body`.
std::string element(const std::string& className, const std::string& body = "");
// A command as the content of a complex attribute `name`.
std::string attribute(const std::string& name, const std::string& className, const std::string& body = "");

class CommandsFixture : public testsupport::MessageThreadsFixture {
protected:
    CommandsFixture() = default;
    // Trace lines and assertions go to `controller` (it must outlive the test).
    explicit CommandsFixture(testsupport::CTestTraceController& controller) : MessageThreadsFixture(controller) {}

    void SetUp() override;
    void TearDown() override;

    // Makes an executer on the script thread, loads `script` from a string
    // and runs it with the fixture's client; answers whether it loaded.
    bool start(const std::string& script, bool withdrawWhenAborted = false);
    // Starts `script` and lets every thread become idle; answers the client's result.
    std::string runScript(const std::string& script);
    // Ends the current executer (if any) and waits for it.
    void finish();
    // Runs `work` on the script thread.
    void onScriptThread(std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }
    // The variable of the current executer's session, or `fallback`.
    double variable(const std::string& name, double fallback = -9999.0);

    // Captures the console (and so the trace lines) until `takeTrace`,
    // which answers what was written and ends the capture.
    void beginTrace();
    std::string takeTrace();

    OMThread* m_scriptThread{nullptr};
    CMDI::CCmdExecuter* m_executer{nullptr};
    CScriptClient m_client;

private:
    bool m_capturing{false};
};

}  // namespace cmdtest
