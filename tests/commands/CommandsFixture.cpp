/*
 * Builds script texts and runs them through an executer that is created, used and terminated on
 * the script thread, while the test waits on its own. A run goes from start, which ends any
 * earlier executer, through settle to the result held by the client. The executer stays current
 * after the run, so its variables can be read until finish or the next start.
 */
#include "CommandsFixture.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/CommandCreators.h"
#include "MSGI/MessageCreators.h"

#include <gtest/gtest.h>

namespace cmdtest {

std::string makeScript(std::initializer_list<std::string> elements)
{
    std::string text = "<root><CCmdComposite><Commands>";
    for (const std::string& item : elements) {
        text += item;
    }
    return text + "</Commands></CCmdComposite></root>";
}

std::string element(const std::string& className, const std::string& body)
{
    // This class gets a default argument when no body is given. The recursion ends after one step
    // because the second call has a body.
    if (className == "CCmdXXXYYY" && body.empty()) {
        return element(className, "<MyArgument>1</MyArgument>");
    }
    return "<Element v=\"" + className + "\">" + body + "</Element>";
}

std::string attribute(const std::string& name, const std::string& className, const std::string& body)
{
    if (className == "CCmdXXXYYY" && body.empty()) {
        return attribute(name, className, "<MyArgument>1</MyArgument>");
    }
    return "<" + name + " v=\"" + className + "\">" + body + "</" + name + ">";
}

void CommandsFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    CMDI::registerCommandCreators();
    MSGI::registerMessageCreators();
    m_scriptThread = makeOwnerThread("CMD", 10);
}

void CommandsFixture::TearDown()
{
    // The executer ends and the threads become idle before the assertions are read, so those
    // raised while terminating count as well.
    finish();
    settle();
    // Nothing a script does may reach the assertion function.
    for (const auto& [file, line] : assertions()) {
        ADD_FAILURE() << "assertion " << file << ":" << line;
    }
    // Ends a capture the test left open and discards its text; otherwise it would run on into the
    // next test.
    if (m_capturing) {
        testing::internal::GetCapturedStdout();
        m_capturing = false;
    }
    MessageThreadsFixture::TearDown();
}

bool CommandsFixture::start(const std::string& script, bool withdrawWhenAborted)
{
    finish();
    // Reset only after the old executer has ended, so nothing it reported up to then is taken for
    // the new run's result.
    m_client.reset();
    bool loaded = false;
    onScriptThread([&] {
        // Kept even when the load fails; finish terminates it all the same.
        m_executer = new CMDI::CCmdExecuter();
        loaded = m_executer->loadFromString(script);
        if (withdrawWhenAborted) {
            m_executer->withdrawWhenAborted();
        }
        if (loaded) {
            m_executer->run(&m_client, false);
        }
    });
    return loaded;
}

std::string CommandsFixture::runScript(const std::string& script)
{
    if (!start(script)) {
        return "not loaded";
    }
    settle();
    return m_client.getResult();
}

void CommandsFixture::finish()
{
    if (m_executer != nullptr) {
        CMDI::CCmdExecuter* executer = m_executer;
        // Cleared first, so a repeated finish does nothing; the lambda works on the local copy.
        m_executer = nullptr;
        onScriptThread([executer] { executer->terminate(); });
    }
}

double CommandsFixture::variable(const std::string& name, double fallback)
{
    // The fallback stands when there is no executer or its session has no variable context.
    double value = fallback;
    if (m_executer != nullptr) {
        onScriptThread([&] {
            if (auto* variables = m_executer->getSession().getVariableContext(false)) {
                variables->getVariable(name, value);
            }
        });
    }
    return value;
}

void CommandsFixture::beginTrace()
{
    // GoogleTest allows one stdout capture at a time, so a second call keeps the running one.
    if (!m_capturing) {
        testing::internal::CaptureStdout();
        m_capturing = true;
    }
}

std::string CommandsFixture::takeTrace()
{
    std::string text;
    if (m_capturing) {
        text = testing::internal::GetCapturedStdout();
        m_capturing = false;
    }
    return text;
}

}  // namespace cmdtest
