#include "AdvisorFixture.h"

#include "support/CPersistenceStandIn.h"

#include "UICUtil/IUIWinMsgBox.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace ebyadvtest {

namespace {

// The ids the advisor's tests request.
constexpr std::int32_t kServedIds[] = {2, 16, 43, 131, 796, 807};

std::mutex g_storedLock;
std::string g_stored;

// Reads the stored configuration text for "EbyStitchAdvisor"; knows no other class.
class CTextPersistence : public testsupport::CPersistenceStandIn {
public:
    static void install()
    {
        static CTextPersistence* const persistence = [] {
            auto* made = new CTextPersistence();
            PLAI::IPersistenceMGR::setInstance(made);
            return made;
        }();
        (void)persistence;
    }
    using testsupport::CPersistenceStandIn::loadObject;
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        std::string text;
        {
            std::lock_guard<std::mutex> guard(g_storedLock);
            text = g_stored;
        }
        if (className != UICEby::CUICEbyStitchAdvisorConfiguration::kTypeName || text.empty()) {
            return false;
        }
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*object);
        return streamer.getState() == SERI::kStateGood;
    }
};

std::string valueText(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return "none";
    }
    const PARI::CVariant* const value = parameter->getValue();
    if (value->isString()) {
        return "'" + value->getString() + "'";
    }
    if (value->isBool()) {
        return value->getBool() ? "true" : "false";
    }
    if (value->isFloat()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value->getFloat()));
        return buffer;
    }
    return std::to_string(value->getLong());
}

std::string fabricText(const SFabric& fabric)
{
    return "<Element v=\"EbyFabric\"><Label>" + fabric.label + "</Label><Image>" + fabric.image + "</Image><Help>" +
           fabric.help + "</Help><Parameters><Content>" + fabric.parameters + "</Content></Parameters></Element>";
}

}  // namespace

bool CNotingLoader::loadDesign(const std::string& name)
{
    m_log.push_back("load " + name);
    return answer;
}

CParameterOwner::CParameterOwner(std::mutex& lock, Lines& log) : m_lock(lock), m_log(log)
{
    for (std::int32_t id : kServedIds) {
        setServing(id, true);
    }
}

void CParameterOwner::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    std::lock_guard<std::mutex> guard(m_lock);
    m_log.push_back(std::to_string(parameter->getId()) + "=" + valueText(parameter));
}

void setStoredConfiguration(const std::string& text)
{
    std::lock_guard<std::mutex> guard(g_storedLock);
    g_stored = text;
}

std::string configurationText(const std::vector<STechnic>& technics, const std::string& extra)
{
    std::string text = "<root>\n  <EbyStitchAdvisor ID=\"1\" VERSION=\"0\">\n    <Technics>\n";
    for (const STechnic& technic : technics) {
        text += "<Element v=\"EbyTechnic\"><Label>" + technic.label + "</Label><Image>" + technic.image +
                "</Image><Help>" + technic.help + "</Help><Fabrics>";
        for (const SFabric& fabric : technic.fabrics) {
            text += fabricText(fabric);
        }
        text += "</Fabrics></Element>\n";
    }
    text += extra + "    </Technics>\n  </EbyStitchAdvisor>\n</root>\n";
    return text;
}

std::string parameterLine(std::int32_t id, const std::string& value)
{
    return "<Element v=\"Parameter\"><ID>" + std::to_string(id) + "</ID><Def>" + value + "</Def></Element>";
}

void AdvisorFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    m_system = std::make_unique<testsupport::CNamesSystemMGR>(std::set<std::string>{"PLA"});
    CTextPersistence::install();
    setStoredConfiguration({});
    m_ui = makeOwnerThread("UI");
    m_owner = makeOwnerThread("Owner");
    m_parameterOwner = makeOn<CParameterOwner>(m_owner, m_requestLock, m_requests);
    m_design = new ebyctltest::CFakeDesign;
    m_design->retain();
    ui([this] {
        m_hoop = new ebyctltest::CFakeHoop;
        m_hoop->retain();
        m_endless = std::make_unique<UICEby::CUICEbyEndlessEby>(m_design, m_hoop);
        m_control = std::make_unique<ebyctltest::CTestControl>(m_design, m_hoop, m_endless.get(), nullptr);
        m_loader = std::make_unique<CNotingLoader>(m_loads);
    });
    UICUtil::IUIWinMsgBox::setFactory(&m_boxes);
    UIF::setBitmapStreamFactory(&m_pictures);
}

void AdvisorFixture::TearDown()
{
    UIF::setBitmapStreamFactory(nullptr);
    UICUtil::IUIWinMsgBox::setFactory(nullptr);
    ui([this] {
        m_loader.reset();
        m_control->terminate();
    });
    ui([this] {
        m_control.reset();
        m_endless.reset();
        m_hoop->release();
    });
    m_design->release();
    destroyOn(m_owner, m_parameterOwner);
    setStoredConfiguration({});
    m_system.reset();
    MessageThreadsFixture::TearDown();
}

std::unique_ptr<UICEby::CUICEbyStitchAdvisorConfiguration> AdvisorFixture::readConfiguration(const std::string& text)
{
    std::unique_ptr<UICEby::CUICEbyStitchAdvisorConfiguration> configuration;
    ui([&] {
        configuration =
            std::make_unique<UICEby::CUICEbyStitchAdvisorConfiguration>(m_loader.get(), m_design, m_control.get());
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*configuration);
        EXPECT_EQ(streamer.getState(), SERI::kStateGood);
    });
    return configuration;
}

Lines AdvisorFixture::takeRequests()
{
    std::lock_guard<std::mutex> guard(m_requestLock);
    return std::exchange(m_requests, {});
}

void AdvisorFixture::broadcastThreadTension(const float* defaultValue)
{
    ui([defaultValue] {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
        PARI::CVariant* value = defaultValue != nullptr ? new PARI::CVariant(*defaultValue) : nullptr;
        sender.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(UICEby::CUICEbyGenericValue::kParamThreadTension, value)));
    });
}

}  // namespace ebyadvtest
