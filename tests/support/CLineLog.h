// The tests' thread-safe log of lines: peers and doubles on the framework's threads add, the test takes.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class CLineLog {
public:
    void add(std::string line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(std::move(line));
    }
    // Everything added since the last `take`.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<std::string> taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

}  // namespace testsupport
