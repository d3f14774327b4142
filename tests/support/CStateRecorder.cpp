/*
 * Turns the framework's trace reports into text lines that a test can compare. The framework calls
 * the single fan-out observer, which passes the report to the living recorders; a recorder formats
 * it, and its private add decides whether the line is kept and under which label. Reports lock the
 * fan-out's mutex first and a recorder's mutex second, so code that holds a recorder's mutex must
 * not create or destroy recorders.
 */
#include "support/CStateRecorder.h"

#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "oxf/OXF.h"

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

#include <algorithm>
#include <utility>

namespace {

// The framework has one observer; this one hands every report to every living
// recorder, so that each test machine may keep a recorder of its own.
class CRecorderFanOut final : public IOxfTraceObserver {
public:
    static CRecorderFanOut& instance()
    {
        static CRecorderFanOut fanOut;
        return fanOut;
    }

    // Installs the observer again for each recorder, which changes nothing while it is already in
    // place; the last recorder removed takes it out.
    void add(CStateRecorder* recorder)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_recorders.push_back(recorder);
        OXF::setTraceObserver(this);
    }
    void remove(CStateRecorder* recorder)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_recorders.erase(std::remove(m_recorders.begin(), m_recorders.end(), recorder), m_recorders.end());
        if (m_recorders.empty()) {
            OXF::setTraceObserver(nullptr);
        }
    }

    void onStateEntered(const OMReactive& reactive, const OMState& state) override
    {
        forEach([&](IOxfTraceObserver& r) { r.onStateEntered(reactive, state); });
    }
    void onStateExited(const OMReactive& reactive, const OMState& state) override
    {
        forEach([&](IOxfTraceObserver& r) { r.onStateExited(reactive, state); });
    }
    void onTransition(const OMReactive& reactive, const OMState& source, const OMState& target) override
    {
        forEach([&](IOxfTraceObserver& r) { r.onTransition(reactive, source, target); });
    }
    void onTimeout(const OMReactive& reactive, const OMState* state, std::uint32_t delayMs, bool stale) override
    {
        forEach([&](IOxfTraceObserver& r) { r.onTimeout(reactive, state, delayMs, stale); });
    }
    void onEventDropped(const OMReactive& reactive, const OMEvent& event, OMDropReason reason) override
    {
        forEach([&](IOxfTraceObserver& r) { r.onEventDropped(reactive, event, reason); });
    }

private:
    template <typename Report> void forEach(Report report)
    {
        // Held while the recorders run. remove therefore waits for a report in progress, and a
        // recorder cannot be destroyed in the middle of one.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (CStateRecorder* recorder : m_recorders) {
            report(*recorder);
        }
    }

    std::mutex m_mutex;
    std::vector<CStateRecorder*> m_recorders;
};

const char* reasonText(OMDropReason reason)
{
    switch (reason) {
    case OMDropReason::Unhandled:
        return "unhandled";
    case OMDropReason::NotStarted:
        return "not-started";
    case OMDropReason::Ended:
        return "ended";
    case OMDropReason::QueueFull:
        return "queue-full";
    case OMDropReason::Stopping:
        return "thread-stopping";
    }
    // Reached only by a value outside the enumerators above.
    return "?";
}

}  // namespace

CStateRecorder::CStateRecorder()
{
    CRecorderFanOut::instance().add(this);
}

CStateRecorder::~CStateRecorder()
{
    // Must come first: once it returns, the fan-out sends this recorder no more reports, and its
    // members can go.
    CRecorderFanOut::instance().remove(this);
#if defined(__SANITIZE_THREAD__)
    // A std::mutex ends without telling the thread checker, which would give
    // a later mutex at the same address (the next test's, on the stack) this
    // one's lock order and report cycles that never were.
    __tsan_mutex_destroy(&m_mutex, 0);
#endif
}

// Watching the same object again replaces its label. The key is the address, so the entry does not
// follow an object that is destroyed and made anew.
void CStateRecorder::watch(const OMReactive& reactive, std::string label)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_watched[&reactive] = std::move(label);
}

// The labeller is called with the recorder's mutex held, and for framework reports the fan-out's
// too, so it must not call back into the recorder. An empty label from it discards the line.
void CStateRecorder::setLabeller(Labeller labeller)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_labeller = std::move(labeller);
}

void CStateRecorder::ignoreDrops(bool ignore)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ignoreDrops = ignore;
}

void CStateRecorder::ignoreTimeouts(bool ignore)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ignoreTimeouts = ignore;
}

// Stored as given, with no label and past the filters.
void CStateRecorder::note(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(line);
}

std::vector<std::string> CStateRecorder::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> lines;
    lines.swap(m_lines);
    return lines;
}

// Returns a copy and keeps the lines, whereas take empties the log.
std::vector<std::string> CStateRecorder::lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

void CStateRecorder::onStateEntered(const OMReactive& reactive, const OMState& state)
{
    add(reactive, std::string("Enter ") + state.getName());
}

void CStateRecorder::onStateExited(const OMReactive& reactive, const OMState& state)
{
    add(reactive, std::string("Exit ") + state.getName());
}

void CStateRecorder::onTransition(const OMReactive& reactive, const OMState& source, const OMState& target)
{
    add(reactive, std::string("Transition ") + source.getName() + "->" + target.getName());
}

// Gives for example "Timeout Idle@500", or "StaleTimeout Idle@500" for a stale one; without a
// state, the reactive's name stands in its place.
void CStateRecorder::onTimeout(const OMReactive& reactive, const OMState* state, std::uint32_t delayMs, bool stale)
{
    {
        // This lock ends with the block because add locks the same mutex, which is not recursive.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_ignoreTimeouts) {
            return;
        }
    }
    const char* const owner = state != nullptr ? state->getName() : reactive.getReactiveName();
    add(reactive, std::string(stale ? "StaleTimeout " : "Timeout ") + owner + "@" + std::to_string(delayMs));
}

void CStateRecorder::onEventDropped(const OMReactive& reactive, const OMEvent& event, OMDropReason reason)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_ignoreDrops) {
            return;
        }
    }
    // An unhandled event reads like "Drop evStart#12"; the other reasons read like "Refuse
    // evStart#12 queue-full". ignoreDrops silences both kinds.
    std::string line = std::string(reason == OMDropReason::Unhandled ? "Drop " : "Refuse ") + event.getClassName() +
                       "#" + std::to_string(event.getId());
    if (reason != OMDropReason::Unhandled) {
        line += std::string(" ") + reasonText(reason);
    }
    add(reactive, line);
}

// A watched object's label wins over the labeller. Without a labeller, watching any object limits
// the log to watched ones; with neither, everything is logged without a prefix.
void CStateRecorder::add(const OMReactive& reactive, const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string label;
    if (const auto watched = m_watched.find(&reactive); watched != m_watched.end()) {
        label = watched->second;
    } else if (m_labeller) {
        label = m_labeller(reactive);
        if (label.empty()) {
            return;
        }
    } else if (!m_watched.empty()) {
        return;
    }
    // With the label "axis", "Enter Idle" is stored as "axis: Enter Idle"; a watched object whose
    // label is empty gets the bare line.
    m_lines.push_back(label.empty() ? line : label + ": " + line);
}
