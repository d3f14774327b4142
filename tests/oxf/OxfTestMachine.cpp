/*
 * Lets a test script a state with rules instead of writing a class for it. on() and act() append
 * rules and return the state, so calls can be chained; handle() tries the rules in the order they
 * were added, and the first match consumes the event. Time-outs take a path of their own: enter()
 * schedules one and keeps its handle, by which handle() later recognises the expiry.
 */
#include "OxfTestMachine.h"

#include "oxf/OMClock.h"

std::atomic<int> CountedEvent::s_alive{0};

TestState::TestState(OMState& parent, const char* name, Recorder& recorder, OMStateKind kind)
    : OMState(parent, name, kind), m_recorder(recorder)
{
}

TestState& TestState::on(OMEventId id, OMState& target, const bool* guard)
{
    m_rules.push_back(Rule{id, &target, guard, nullptr});
    return *this;
}

TestState& TestState::act(OMEventId id, Action action)
{
    m_rules.push_back(Rule{id, nullptr, nullptr, std::move(action)});
    return *this;
}

TestState& TestState::timeoutOnEntry(std::uint32_t ms, OMState* target)
{
    m_timeoutOnEntry = true;
    m_timeoutMs = ms;
    m_timeoutTarget = target;
    return *this;
}

void TestState::enter()
{
    if (m_timeoutOnEntry) {
        m_timeout = scheduleTimeout(m_timeoutMs);
    }
}

bool TestState::handle(const OMEvent& event)
{
    if (event.isTimeout()) {
        // Another state's time-out stays unconsumed.
        if (!isTimeout(event, m_timeout)) {
            return false;
        }
        // Cleared before transitionTo(), so that a handle stored on re-entry is not wiped.
        m_timeout = OMNoTimeout;
        m_recorder.note("T:" + std::string(getName()) + "@" + std::to_string(OMClock::nowMillis()));
        if (m_timeoutTarget != nullptr) {
            transitionTo(*m_timeoutTarget);
        }
        return true;
    }
    for (const Rule& rule : m_rules) {
        // The guard is read through its pointer at each event, so a test can flip it later; while
        // it is false, later rules for the same id still get their chance.
        if (rule.id != event.getId() || (rule.guard != nullptr && !*rule.guard)) {
            continue;
        }
        if (rule.action) {
            rule.action(event);
        }
        if (rule.target != nullptr) {
            transitionTo(*rule.target);
        }
        return true;
    }
    return false;
}
