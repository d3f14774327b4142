#include "MSGI/CLockOrderTrace.h"

#include "MSGI/IMsgChannel.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/Trace.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace MSGI {

namespace {

// Deeper nesting than this is not traced (no real chain of sends comes near).
constexpr int kMaxHeld = 16;

thread_local const IMsgChannel* t_held[kMaxHeld];
thread_local int t_depth = 0;

// The recorded order: `inner` in `edges[outer]` when some thread took
// `inner`'s lock while holding `outer`'s. A leaf lock: nothing is called
// while it is held.
struct SOrder {
    std::mutex lock;
    std::map<const IMsgChannel*, std::set<const IMsgChannel*>> edges;
    std::set<std::pair<const IMsgChannel*, const IMsgChannel*>> reported;
    std::size_t reportCount{0};
};

SOrder& order()
{
    static SOrder* const instance = new SOrder();  // outlives every static channel
    return *instance;
}

// Whether `to` can be reached from `from` along recorded edges.
bool reaches(const SOrder& recorded, const IMsgChannel* from, const IMsgChannel* to)
{
    std::vector<const IMsgChannel*> open{from};
    std::set<const IMsgChannel*> seen{from};
    while (!open.empty()) {
        const IMsgChannel* next = open.back();
        open.pop_back();
        if (next == to) {
            return true;
        }
        const auto found = recorded.edges.find(next);
        if (found == recorded.edges.end()) {
            continue;
        }
        for (const IMsgChannel* inner : found->second) {
            if (seen.insert(inner).second) {
                open.push_back(inner);
            }
        }
    }
    return false;
}

// Records `outer` then `inner`; true when this closes a cycle not reported before.
bool record(const IMsgChannel* outer, const IMsgChannel* inner)
{
    SOrder& recorded = order();
    std::lock_guard<std::mutex> guard(recorded.lock);
    if (!recorded.edges[outer].insert(inner).second || !reaches(recorded, inner, outer)) {
        return false;
    }
    const auto pair = outer < inner ? std::make_pair(outer, inner) : std::make_pair(inner, outer);
    if (!recorded.reported.insert(pair).second) {
        return false;
    }
    ++recorded.reportCount;
    return true;
}

void report(const IMsgChannel& outer, const IMsgChannel& inner)
{
    TCSI::openTraceLine(inner.getTraceChannel(), TCSI::kError, TCSI::kDefault)
        ->writeText("Lock order: ")
        .writeText(inner.getName())
        .writeText(" sent while ")
        .writeText(outer.getName())
        .writeText(" is held, and the other way round elsewhere: two threads can deadlock");
    VXK_CHECK(false, "CLockOrderTrace", 60);
}

}  // namespace

void CLockOrderTrace::enter(const IMsgChannel& channel)
{
    if (t_depth > 0 && t_depth <= kMaxHeld) {
        const IMsgChannel* outer = t_held[t_depth - 1];
        bool held = false;
        for (int i = 0; i < t_depth; ++i) {
            held = held || t_held[i] == &channel;
        }
        if (!held && record(outer, &channel)) {
            report(*outer, channel);
        }
    }
    if (t_depth < kMaxHeld) {
        t_held[t_depth] = &channel;
    }
    ++t_depth;
}

void CLockOrderTrace::leave(const IMsgChannel& /*channel*/)
{
    if (t_depth > 0) {
        --t_depth;
    }
}

void CLockOrderTrace::forget(const IMsgChannel& channel)
{
    SOrder& recorded = order();
    std::lock_guard<std::mutex> guard(recorded.lock);
    recorded.edges.erase(&channel);
    for (auto& entry : recorded.edges) {
        entry.second.erase(&channel);
    }
    for (auto it = recorded.reported.begin(); it != recorded.reported.end();) {
        it = (it->first == &channel || it->second == &channel) ? recorded.reported.erase(it) : std::next(it);
    }
}

std::size_t CLockOrderTrace::getReportCount()
{
    SOrder& recorded = order();
    std::lock_guard<std::mutex> guard(recorded.lock);
    return recorded.reportCount;
}

}  // namespace MSGI
