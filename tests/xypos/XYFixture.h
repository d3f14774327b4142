// Fixture of the XY positioning and hoop tests: stored objects by class and id, a data directory, the handler on its "EXY" thread with two fake axis steppers, and a listener of the position reports.
#pragma once

#include "../commands/ScriptFilesFixture.h"
#include "EXYCorvel/CEXYHandler.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "IOPI/IInterruptCB.h"
#include "IOPI/IStepper.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace xytest {

using Lines = std::vector<std::string>;

// A stepper point that records the step counts of its motions; the fixture
// ends each motion.
class CFakeAxisStepper : public IOPI::IStepper {
public:
    std::int32_t getMaxRange() override { return 0; }
    std::int32_t getMinRange() override { return 0; }
    bool prepareMove(std::int32_t steps, std::int32_t /*maxTimeUs*/) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lastPrepared = steps;
        return true;
    }
    void setMotionStrategy(const IOPI::IStepperRampStrategy::Ptr& /*strategy*/) override {}
    bool executeMotion(IOPI::IInterruptCB* callback) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_motions.push_back(m_lastPrepared);
        m_motionDone = callback;
        return true;
    }
    bool isMotionFailed() override { return false; }

    // Ends the running motion; false when none runs.
    bool endMotion();
    // The step counts of the motions executed since the last call.
    std::vector<std::int32_t> takeMotions();

private:
    std::mutex m_mutex;
    std::int32_t m_lastPrepared{0};
    std::vector<std::int32_t> m_motions;
    IOPI::IInterruptCB* m_motionDone{nullptr};
};

// Notes each position report as "<x> <y>" in millimetres, "null" for a
// null coordinate.
class CPositionListener : public EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver {
public:
    void onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message) override;
    Lines take();

private:
    std::mutex m_mutex;
    Lines m_reports;
};

// Stored objects by class name and object id, read in the XML file
// dialect; an empty text removes the object.
void setStoredObject(const std::string& className, std::uint16_t objectId, const std::string& text);
void clearStoredObjects();
// A file of the shipped data directory.
std::string shippedFile(const std::string& relativePath);
// The shipped handler configuration with `replacements` applied (each
// pair: text, its replacement; the text must occur).
std::string shippedConfiguration(const std::vector<std::pair<std::string, std::string>>& replacements = {});

class XYFixture : public cmdtest::ScriptFilesFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The handler on "EXY", configured from `configuration` (the shipped one
    // with loose calibration scripts when empty); answers what
    // `readConfiguration` answered.
    bool makeHandler(const std::string& configuration = "");
    // `makeHandler` and the initialisation with its zero moves ended.
    bool makeInitializedHandler(const std::string& configuration = "");
    // Ends every motion the axes start until both runners rest.
    void finishMoves();
    void onHandler(const std::function<void(EXYCorvel::CEXYHandler&)>& work);
    // Sends from the listener thread, as another component would, and ends the motions.
    void moveTo(const PARI::CNullableValue<double>& x, const PARI::CNullableValue<double>& y, std::int32_t behavior);
    void setReleaseAngle(std::int32_t angle);
    void selectStrategy(std::int32_t index);
    void calibrate();
    // A report of the main drive for the window `name`.
    void windowReached(const std::string& name, bool inWindow);
    Lines reports() { return m_listener->take(); }
    std::vector<std::int32_t> motionsX() { return m_stepperX.takeMotions(); }
    std::vector<std::int32_t> motionsY() { return m_stepperY.takeMotions(); }
    // Both axes' trigger windows as "<x window> <y window>".
    std::string windows();

    OMThread* m_exyThread{nullptr};
    OMThread* m_listenerThread{nullptr};
    CFakeAxisStepper m_stepperX;
    CFakeAxisStepper m_stepperY;
    std::unique_ptr<EXYCorvel::CEXYHandler> m_handler;
    std::unique_ptr<CPositionListener> m_listener;
};

}  // namespace xytest
