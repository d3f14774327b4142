// The registry of named I/O points: an ordered map from name to point.
#pragma once

#include "IOPI/IIOPointMGR.h"
#include "BTI/CMutex.h"

#include <map>
#include <string>

namespace IOPMgr {

// Names are compared byte by byte, case-sensitive. Points register and are
// looked up from several threads (the start-up, the managers' create steps,
// the window thread), so the map has a lock.
class CIOPointMGR : public IOPI::IIOPointMGR {
public:
    CIOPointMGR() = default;
    ~CIOPointMGR() override;

    // A missing name gives null and the Warning "Unregistred IO-Point '<name>'
    // requested!"; a legacy entry gives its point after the Error "Use of
    // Legacy IO-Point '<name>'".
    IOPI::IIOPoint* getIOPoint(const std::string& name) override;
    bool existsIOPoint(const std::string& name) override;
    // A name already registered asserts; the first registration stays.
    void registerIOPoint(const std::string& name, IOPI::IIOPoint* point, bool legacy) override;
    void registerIOPoint(const std::string& name, IOPI::IIOPoint* point) override;
    bool unregisterIOPoint(const std::string& name) override;

private:
    struct SEntry {
        bool legacy{false};
        IOPI::IIOPoint* point{nullptr};
    };

    BTI::CMutex m_mutex;
    std::map<std::string, SEntry> m_points;
};

}  // namespace IOPMgr
