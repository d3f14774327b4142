// The registry of named I/O points: an ordered map from name to point.
#pragma once

#include "IOPI/IIOPointMGR.h"
#include "BTI/CMutex.h"

#include <map>
#include <optional>
#include <string>
#include <thread>

namespace IOPI {
class IGraphicScreen;
}

namespace IOPMgr {

// Names are compared byte by byte, case-sensitive. Points register and are
// looked up from several threads (the start-up, the managers' create steps,
// the window thread), so the map has a lock; each thread enumerates with a
// cursor of its own, so two enumerations never disturb each other.
class CIOPointMGR : public IOPI::IIOPointMGR {
public:
    CIOPointMGR() = default;
    ~CIOPointMGR() override;

    // The deprecated getters: an index outside the getter's table asserts
    // and answers null; otherwise the Error "Deprecated Method <getter>: "
    // with the name, then the point of that name cast to the kind.
    IOPI::IAnalogInput* getAnalogInput(std::int32_t index) override;
    IOPI::IAnalogOutput* getAnalogOutput(std::int32_t index) override;
    // Like the others, without a deprecation line.
    IOPI::IAsyncSerialInputOutput* getAsyncSerialIO(std::int32_t index) override;
    IOPI::IDigitalInput* getDigitalInput(std::int32_t index) override;
    IOPI::IDigitalOutput* getDigitalOutput(std::int32_t index) override;
    // Puts the calling thread's cursor before the smallest name and answers
    // `getNextIOPointName`.
    std::string getFirstIOPointName() override;
    IOPI::IHardwareTimer* getHardwareTimer(std::int32_t index) override;
    // A missing name gives null and the Warning "Unregistred IO-Point '<name>'
    // requested!"; a legacy entry gives its point after the Error "Use of
    // Legacy IO-Point '<name>'".
    IOPI::IIOPoint* getIOPoint(const std::string& name) override;
    IOPI::IIicDevice* getIicDevice() override;
    IOPI::IMachinePosition* getMachinePosition() override;
    // The next name after the calling thread's cursor that is not legacy,
    // or the empty text (which ends the thread's enumeration). Names
    // registered or removed meanwhile are seen or skipped as they stand.
    std::string getNextIOPointName() override;
    IOPI::ISpeedMeasuring* getSpeedMeasuring() override;
    IOPI::IStepper* getStepper(std::int32_t index) override;
    IOPI::ITouch* getTouch() override;
    IOPI::IUartDevice* getUartDevice(std::int32_t index) override;
    IOPI::IWatchDog* getWatchDog() override;
    bool existsIOPoint(const std::string& name) override;
    // A name already registered asserts; the first registration stays.
    void registerIOPoint(const std::string& name, IOPI::IIOPoint* point, bool legacy) override;
    void registerIOPoint(const std::string& name, IOPI::IIOPoint* point) override;
    bool unregisterIOPoint(const std::string& name) override;

    // The window's point ("ioGraphicScreen"), deprecated like the others.
    virtual IOPI::IGraphicScreen* getGraphicScreen();

private:
    struct SEntry {
        bool legacy{false};
        IOPI::IIOPoint* point{nullptr};
    };

    // The point of the `index`th name of `table` for the getter `getter`
    // (null for an index outside it, with the assertion `assertionId`).
    IOPI::IIOPoint* getByIndex(const char* getter, const char* const* table, std::int32_t size, std::int32_t index,
                               std::int32_t assertionId, bool deprecationLine);
    // The point of a fixed name, with its deprecation line before or after
    // the lookup.
    IOPI::IIOPoint* getDeprecated(const char* getter, const char* name, bool lookUpFirst);

    BTI::CMutex m_mutex;
    std::map<std::string, SEntry> m_points;
    // Per thread: the last name its enumeration answered (none: before the
    // first name).
    std::map<std::thread::id, std::optional<std::string>> m_cursors;
};

}  // namespace IOPMgr
