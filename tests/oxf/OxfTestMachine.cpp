#include "OxfTestMachine.h"

#include "oxf/OMClock.h"

std::atomic<int> CountedEvent::s_alive{0};

void Recorder::add(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(line);
}

std::vector<std::string> Recorder::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> lines;
    lines.swap(m_lines);
    return lines;
}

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
    m_recorder.add(std::string("+") + getName());
    if (m_timeoutOnEntry) {
        m_timeout = scheduleTimeout(m_timeoutMs);
    }
}

void TestState::exit()
{
    m_recorder.add(std::string("-") + getName());
}

bool TestState::handle(const OMEvent& event)
{
    if (event.isTimeout()) {
        if (!isTimeout(event, m_timeout)) {
            return false;
        }
        m_timeout = OMNoTimeout;
        m_recorder.add("T:" + std::string(getName()) + "@" + std::to_string(OMClock::nowMillis()));
        if (m_timeoutTarget != nullptr) {
            transitionTo(*m_timeoutTarget);
        }
        return true;
    }
    for (const Rule& rule : m_rules) {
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
