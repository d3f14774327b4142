// The base of the foot's long operations: a state machine that is itself a foot command and runs single commands on a runner.
#pragma once

#include "ASL/CZrgCommand.h"
#include "ASL/IZRGFootCB.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

class OMThread;

namespace ASL {

class CCommandRunner;

// A job is queued on the owner's job runner like a single command; inside,
// it hands its requests to the command runner with itself as the client.
// The three endings of a request only post the matching event to the job;
// every other answer of `IZRGFootCB` does nothing unless the job needs it
// (a page size is never asked by a job: an assertion). A refused post is an
// assertion with the job's name as source.
class CZrgJob : public OMReactive, public CZrgCommand, public IZRGFootCB {
public:
    // Asserts when `thread` is null or the framework's main thread.
    CZrgJob(OMThread* thread, CZRGReader& reader, CZRGWriter& writer, const char* name);
    ~CZrgJob() override;

    void setCommandRunner(CCommandRunner* runner) { m_runner = runner; }

    // Posts `evASLDoPrepareTerminate` with the token.
    void prepareTermination(SYMI::CTokenRef token);

    void applicationStarted() override {}
    void commandDone() override;
    void commandFailed() override;
    void commandTimeout() override;
    void downloadIsNecessary() override {}
    void fabricNotMoved() override {}
    void ledIsOn(bool /*on*/) override {}
    void modeIs(char /*mode*/) override {}
    void pageSizeIs(std::uint8_t size) override;
    void resolutionIs(float /*resolution*/) override {}
    void xyDataIs(std::int32_t /*x*/, std::int32_t /*y*/) override {}

    const char* getCommandName() const override { return m_name; }
    const char* getReactiveName() const override { return m_name; }

protected:
    void post(OMEvent* event);
    // Hands `command` to the command runner, this job being its client.
    void request(CZrgCommand& command);
    CCommandRunner* commandRunner() const { return m_runner; }
    // The job's client, told how the job ended (null before the first execution).
    IZRGFootCB* jobClient() const { return client(); }
    // Keeps client and executor; the job's own `execute` then sends its first request.
    void start(IZRGFootCB* client, IZrgCommandExecutor* executor) { bind(client, executor); }

private:
    const char* m_name;
    CCommandRunner* m_runner{nullptr};
};

// A state left at once by a transition without trigger (a junction or a
// completion state of the generated machines): it goes on to its target.
class CJunctionState final : public OMState {
public:
    CJunctionState(OMState& parent, const char* name) : OMState(parent, name) {}
    void setTarget(OMState& target) { m_target = &target; }
    bool handle(const OMEvent& event) override;

private:
    OMState* m_target{nullptr};
};

// A final state of a job: it takes every event and does nothing.
class CTerminationPreparedState final : public OMState {
public:
    explicit CTerminationPreparedState(OMState& parent) : OMState(parent, "terminationPrepared") {}
    bool handle(const OMEvent& /*event*/) override { return true; }
};

}  // namespace ASL
