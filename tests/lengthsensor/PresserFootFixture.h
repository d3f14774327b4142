// Fixture of the presser-foot recognition tests: the detection and the loader on the "PFRMorvu2" thread, fake optics, stored foot sets, and what they publish.
#pragma once

#include "FakePoints.h"

#include "support/MessageThreadsFixture.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "PFRMorvu2/CPresserFootIdDetection.h"
#include "PFRMorvu2/CPresserFootLoader.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lengthsensor {

using Lines = std::vector<std::string>;

// The A/B signal of an optical code: the two bits the select lines choose.
class CFakeOptics : public IOPI::IDigitalInput {
public:
    CFakeOptics(CFakeDigitalOutput& cd, CFakeDigitalOutput& led2) : m_cd(cd), m_led2(led2) {}
    std::int32_t getMaxRange() override { return 3; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override;
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }
    void setCode(std::int32_t code) { m_code = code; }

private:
    CFakeDigitalOutput& m_cd;
    CFakeDigitalOutput& m_led2;
    std::atomic<std::int32_t> m_code{0};
};

// Notes "<id> <value>" for 50, 350, 355, 368 and 369, and "request <id>
// <value>" for the change requests of 369 (which it serves too).
class CFootListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CFootListener();
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    Lines take();

private:
    std::mutex m_mutex;
    Lines m_lines;
};

class PresserFootFixture : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The stored object (configuration or set) of `className`; empty removes it.
    static void store(const std::string& className, const std::string& text);
    static std::string shippedFile(const std::string& relativePath);
    static std::string replaced(std::string text, const std::string& from, const std::string& to);
    // A parameter set with the given "<Element .../>" lines.
    static std::string setText(const std::string& name, const std::string& elements);

    // Made, configured, resolved and initialised on the component's thread.
    void makeDetection(bool withSelectLines = true);
    void makeLoader(const std::string& configuration);
    void onLoader(const std::function<void(PFRMorvu2::CPresserFootLoader&)>& work);
    void onDetection(const std::function<void(PFRMorvu2::CPresserFootIdDetection&)>& work);

    void broadcast(std::int32_t id, PARI::CVariant* value);
    void request(std::int32_t id, PARI::CVariant* value);
    void driveState(std::int32_t state);
    Lines published() { return m_listener->take(); }

    OMThread* m_pfrThread{nullptr};
    OMThread* m_listenerThread{nullptr};
    CFakeDigitalOutput m_cdSelect{1};
    CFakeDigitalOutput m_led2Select{1};
    CFakeOptics m_optics{m_cdSelect, m_led2Select};
    std::unique_ptr<PFRMorvu2::CPresserFootIdDetection> m_detection;
    std::unique_ptr<PFRMorvu2::CPresserFootLoader> m_loader;
    std::unique_ptr<CFootListener> m_listener;
};

}  // namespace lengthsensor
