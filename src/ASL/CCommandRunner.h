// Runs foot commands one at a time in the order received, with the repetitions the commands ask for.
#pragma once

#include "ASL/CCommandRunnerStates.h"
#include "ASL/IZrgCommandExecutor.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

#include <array>
#include <cstdint>

class OMThread;

namespace ASL {

class CZrgCommand;
class IZRGFootCB;
class evASLAddToCmdList;

// Waiting commands sit in a ring of 16 slots. A command that finds the ring
// full is not run: its client hears `commandFailed` and an Error line names
// it. Every hand-over is an event, so a command's callbacks never run inside
// the call that started it.
class CCommandRunner : public OMReactive, public IZrgCommandExecutor {
public:
    static constexpr std::uint16_t kSlots = 16;

    // Asserts when `thread` is null or the framework's main thread.
    explicit CCommandRunner(OMThread* thread);
    ~CCommandRunner() override;

    // The only way to run a command; a null command is an assertion.
    void addToCmdList(CZrgCommand* command, IZRGFootCB* client);
    // Empties the queue; the command in progress goes on, its client is still told.
    void cancel();
    void prepareTermination(SYMI::CTokenRef token);

    void onCommandExecuted(CZrgCommand* command) override;
    void onCommandFailed(CZrgCommand* command, IZRGFootCB* client) override;
    void onCommandTimeout(CZrgCommand* command, IZRGFootCB* client) override;

    // Commands waiting in the ring.
    std::uint16_t getWaitingCount() const;

    const char* getReactiveName() const override { return "CCommandRunner"; }

private:
    friend class CCommandRunner_working;
    friend class CCommandRunner_idle;
    friend class CCommandRunner_executing;

    void post(OMEvent* event, int assertionId);
    void clearRing();
    void queue(const evASLAddToCmdList& event);
    void executeNext();
    void execute(CZrgCommand* command, IZRGFootCB* client);

    std::array<CZrgCommand*, kSlots> m_commands{};
    std::array<IZRGFootCB*, kSlots> m_clients{};
    std::uint16_t m_writeIndex{0};
    std::uint16_t m_readIndex{0};
    bool m_busy{false};

    CCommandRunner_working m_working;
    CCommandRunner_idle m_idle;
    CCommandRunner_executing m_executing;
    CCommandRunner_terminationPrepared m_terminationPrepared;
};

}  // namespace ASL
