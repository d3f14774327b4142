// The one state recorder of the tests: turns the framework's trace reports into lines to compare.
#pragma once

#include "oxf/IOxfTraceObserver.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Receives the framework's trace reports for its lifetime (create it before
// the machines start; several recorders may live at once, each gets every
// report). Line format, one report a line:
//     Enter <state>                      a state was entered (before its entry action)
//     Exit <state>                       a state was left (before its exit action)
//     Transition <source>-><target>      a transition was taken (before the exits)
//     Timeout <state>@<ms>               a time-out of <ms> scheduled by <state> is dispatched
//     StaleTimeout <state>@<ms>          ... was cancelled after it expired and is ignored
//     Drop <event class>#<id>            an event no state consumed
//     Refuse <event class>#<id> <why>    an event refused or released unseen
//                                        (<why>: not-started, ended, queue-full, thread-stopping)
// A time-out scheduled without a state names the reactive object instead.
// By default every reactive object is recorded and lines carry no prefix.
// Once `watch` was called only the watched objects are recorded, each line
// prefixed with "<label>: " when the label is not empty. A labeller names
// the objects that are not watched (objects made while the test runs): its
// label prefixes the line, an empty one leaves the object out. `note` adds a line
// of the test's own (an action's side effect) into the same sequence.
// Thread-safe: reports come from every framework thread.
class CStateRecorder final : public IOxfTraceObserver {
public:
    CStateRecorder();
    ~CStateRecorder() override;

    CStateRecorder(const CStateRecorder&) = delete;
    CStateRecorder& operator=(const CStateRecorder&) = delete;

    using Labeller = std::function<std::string(const OMReactive&)>;

    // Records `reactive` (and every other watched object) only.
    void watch(const OMReactive& reactive, std::string label = {});
    // Called on the reporting thread, under the recorder's lock.
    void setLabeller(Labeller labeller);
    // Leaves out the Drop and Refuse lines.
    void ignoreDrops(bool ignore = true);
    // Leaves out the time-out lines.
    void ignoreTimeouts(bool ignore = true);
    void note(const std::string& line);

    // Everything recorded since the last `take`.
    std::vector<std::string> take();
    // Everything recorded since the last `take`, left in place.
    std::vector<std::string> lines() const;

    void onStateEntered(const OMReactive& reactive, const OMState& state) override;
    void onStateExited(const OMReactive& reactive, const OMState& state) override;
    void onTransition(const OMReactive& reactive, const OMState& source, const OMState& target) override;
    void onTimeout(const OMReactive& reactive, const OMState* state, std::uint32_t delayMs, bool stale) override;
    void onEventDropped(const OMReactive& reactive, const OMEvent& event, OMDropReason reason) override;

private:
    void add(const OMReactive& reactive, const std::string& line);

    mutable std::mutex m_mutex;
    std::map<const OMReactive*, std::string> m_watched;
    Labeller m_labeller;
    bool m_ignoreDrops{false};
    bool m_ignoreTimeouts{false};
    std::vector<std::string> m_lines;
};
