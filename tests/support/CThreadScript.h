// A script run by an executer on one message thread of a test: `start` loads a script text and runs it there,
// `finish` ends the run. Both are called from the test thread; the client counts what the executer reported.
#pragma once

#include "support/CScriptClient.h"

#include "CMDI/CCmdExecuter.h"

#include <functional>
#include <string>
#include <utility>

namespace testsupport {

class CThreadScript {
public:
    // Runs work on the script's thread and waits until the threads are idle.
    using Runner = std::function<void(std::function<void()>)>;

    CThreadScript(CScriptClient& client, Runner runOnThread) : m_client(client), m_runOnThread(std::move(runOnThread))
    {
    }
    CThreadScript(const CThreadScript&) = delete;
    CThreadScript& operator=(const CThreadScript&) = delete;

    // Ends the run before, then loads `text` (a whole script file) and runs
    // it; false when it did not load.
    bool start(const std::string& text)
    {
        finish();
        m_client.reset();
        bool loaded = false;
        m_runOnThread([&] {
            m_executer = new CMDI::CCmdExecuter();
            loaded = m_executer->loadFromString(text);
            if (loaded) {
                m_executer->run(&m_client, false);
            }
        });
        return loaded;
    }
    // The script file of one composite of `commands`.
    static std::string composite(const std::string& commands)
    {
        return "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>";
    }
    // Terminates the run (the executer goes with it).
    void finish()
    {
        if (m_executer != nullptr) {
            CMDI::CCmdExecuter* executer = std::exchange(m_executer, nullptr);
            m_runOnThread([executer] { executer->terminate(); });
        }
    }

    // The executer of the run (null after `finish`), for work on the script's thread.
    CMDI::CCmdExecuter* executer() const { return m_executer; }

private:
    CScriptClient& m_client;
    Runner m_runOnThread;
    CMDI::CCmdExecuter* m_executer{nullptr};
};

}  // namespace testsupport
