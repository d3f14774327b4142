// The embroidery advisor on a window thread "UI" over the controller's stand-in design and controller: a design loader that notes what it loads, answered message boxes, a parameter owner that notes every change request, pictures of the test's choosing and the advisor's configuration from a text.
#pragma once

#include "CLockedTraceRecorder.h"
#include "EbyControlFixture.h"
#include "support/CNamesSystemMGR.h"

#include "UICEby/CUICEbyDesignLoader.h"
#include "UICEby/CUICEbyFabric.h"
#include "UICEby/CUICEbyStitchAdvisorConfiguration.h"
#include "UICEby/CUICEbyTechnic.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ebyadvtest {

using ebyctltest::Lines;

// Notes every design it is asked for ("load <name>") and answers `answer`.
class CNotingLoader : public UICEby::CUICEbyDesignLoader {
public:
    explicit CNotingLoader(Lines& log) : m_log(log) {}
    bool loadDesign(const std::string& name) override;
    bool answer{true};

private:
    Lines& m_log;
};

// Serves the ids the advisor asks for and notes each request as "<id>=<value>"
// (floats with three decimals, texts in quotes, "none" without a value).
class CParameterOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CParameterOwner(std::mutex& lock, Lines& log);
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;

private:
    std::mutex& m_lock;
    Lines& m_log;
};

// Knows the bitmaps named in `names`.
class CPictureFactory : public UIF::IUIFBitmapStreamFactory {
public:
    UIF::CUIFValueModel* createLanguagesModel() override { return nullptr; }
    UIF::CUIFValueModel* createThemesModel() override { return nullptr; }
    UIF::CUIFValueModel* createTexturesModel() override { return nullptr; }
    const std::uint8_t* loadBytes(const char* /*name*/, std::uint32_t& size) override
    {
        size = 0;
        return nullptr;
    }
    std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* /*name*/) override
    {
        return nullptr;
    }
    bool exists(const char* name) override { return names.count(name) != 0; }
    void reload(const char* /*name*/) override {}
    std::set<std::string> names;
};

// The configuration text the persistence stand-in reads for "EbyStitchAdvisor"
// (empty: the load fails).
void setStoredConfiguration(const std::string& text);

// One technique or fabric of a configuration text.
struct SFabric {
    SFabric(std::string label_, std::string parameters_, std::string image_ = {}, std::string help_ = {})
        : label(std::move(label_)), parameters(std::move(parameters_)), image(std::move(image_)), help(std::move(help_))
    {
    }
    std::string label;
    std::string parameters;  // the "Element" lines of its "Content"
    std::string image;
    std::string help;
};
struct STechnic {
    STechnic(std::string label_, std::vector<SFabric> fabrics_, std::string image_ = {}, std::string help_ = {})
        : label(std::move(label_)), fabrics(std::move(fabrics_)), image(std::move(image_)), help(std::move(help_))
    {
    }
    std::string label;
    std::vector<SFabric> fabrics;
    std::string image;
    std::string help;
};
// A configuration in the file dialect; `extra` goes into "Technics" after the techniques.
std::string configurationText(const std::vector<STechnic>& technics, const std::string& extra = {});
// A parameter line: a value of the id's type, as the file writes it.
std::string parameterLine(std::int32_t id, const std::string& value);

class AdvisorFixture : public testsupport::MessageThreadsFixture {
protected:
    AdvisorFixture() : MessageThreadsFixture(m_trace) {}

    void SetUp() override;
    void TearDown() override;

    // Runs on "UI" and waits until all is idle.
    void ui(const std::function<void()>& work) { runOn(m_ui, work); }
    // A configuration read from `text` with the fixture's context (on "UI").
    std::unique_ptr<UICEby::CUICEbyStitchAdvisorConfiguration> readConfiguration(const std::string& text);
    // The change requests since the last call, in order.
    Lines takeRequests();
    Lines takeLoads() { return std::exchange(m_loads, {}); }
    Lines takeBoxes() { return std::exchange(m_boxes.shown, {}); }
    // The current value of 131 carries `defaultValue` as its DEFAULT (none: no value).
    void broadcastThreadTension(const float* defaultValue);

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::SERI};
    // The persistence manager reports its uses to one.
    std::unique_ptr<testsupport::CNamesSystemMGR> m_system;
    OMThread* m_ui{nullptr};
    OMThread* m_owner{nullptr};
    ebyctltest::CFakeDesign* m_design{nullptr};
    ebyctltest::CFakeHoop* m_hoop{nullptr};
    std::unique_ptr<UICEby::CUICEbyEndlessEby> m_endless;
    std::unique_ptr<ebyctltest::CTestControl> m_control;
    std::unique_ptr<CNotingLoader> m_loader;
    std::unique_ptr<CParameterOwner> m_parameterOwner;
    ebyctltest::CBoxFactory m_boxes;
    CPictureFactory m_pictures;
    std::mutex m_requestLock;
    Lines m_requests;
    Lines m_loads;
};

}  // namespace ebyadvtest
