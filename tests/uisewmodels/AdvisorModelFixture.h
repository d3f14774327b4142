// The sewing advisor's model on a window thread with message delivery and the manual clock, over a data directory of the test's own ("V:"): a stand-in controller that notes the pattern requests and reports a loaded pattern when the test says so, and a peer that serves the techniques' parameters and notes every request in one sequence with the controller's.
#pragma once

#include "UiParamsFixture.h"

#include "support/CStateRecorder.h"
#include "support/CTempFolder.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PCC/CCatalogNode.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchAdvisor.h"

#include <filesystem>
#include <fstream>

namespace uiparamstest {

using Lines = std::vector<std::string>;

// The sequence both stand-ins and the test write, from any thread, through
// the framework's tracing recorder (the framework's own lines left out).
class CSequence {
public:
    CSequence()
    {
        m_recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    }
    void note(const std::string& line) { m_recorder.note(line); }
    Lines take() { return m_recorder.take(); }

private:
    CStateRecorder m_recorder;
};

// The controller as the advisor sees it: "register", "unregister", "select <n>".
class CControllerStandIn : public UICSew::ISewPatternSelector {
public:
    explicit CControllerStandIn(CSequence& sequence) : m_sequence(sequence) {}
    void registerSewControlCB(UICSew::ISewControlCB* callback, bool add) override
    {
        m_sequence.note(add ? "register" : "unregister");
        if (add) {
            m_callback = callback;
        } else if (m_callback == callback) {
            m_callback = nullptr;
        }
    }
    void selectPatternByNumber(std::int32_t number) override { m_sequence.note("select " + std::to_string(number)); }
    // The pattern is loaded: the registered callback hears of it (window thread).
    void patternLoaded()
    {
        if (m_callback != nullptr) {
            m_callback->onPatternSelected(PCC::CCatalogNodeRef());
        }
    }
    bool hasCallback() const { return m_callback != nullptr; }

private:
    CSequence& m_sequence;
    UICSew::ISewControlCB* m_callback{nullptr};
};

// Serves the ids it is given: "ask <id>=<value>" per change request, "reset <level>,<argument>".
class CAdvisorPeer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                     public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsReceiver {
public:
    // Takes each message inside its send, so the sequence keeps the send order.
    explicit CAdvisorPeer(CSequence& sequence) : m_sequence(sequence)
    {
        static_cast<PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver&>(*this).setSynchronous(true);
        static_cast<SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsReceiver&>(*this).setSynchronous(true);
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        m_sequence.note("ask " + std::to_string(message.getParameter()->getId()) + "=" +
                        requestText(message.getParameter()));
    }
    void onMsgSWCResetStitchSettings(const SWCI::CMsgSWCResetStitchSettings& message) override
    {
        m_sequence.note("reset " + std::to_string(message.getLevel()) + "," + std::to_string(message.getArgument()));
    }

private:
    CSequence& m_sequence;
};

class AdvisorModelFixture : public UiParamsFixture {
protected:
    void SetUp() override
    {
        UiParamsFixture::SetUp();
        std::filesystem::create_directories(m_folder.path() + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_peerThread = makeOwnerThread("Peer", 12);
        m_peer = makeOn<CAdvisorPeer>(m_peerThread, m_sequence);
    }
    void TearDown() override
    {
        ui([&] {
            if (m_advisor != nullptr) {
                m_advisor->release();
                m_advisor = nullptr;
            }
        });
        destroyOn(m_peerThread, m_peer);
        UiParamsFixture::TearDown();
        FSAI::IAbstractFactory::destroyInstance();
    }

    // Writes the data directory's file `name`.
    void writeData(const std::string& name, const std::string& text)
    {
        std::ofstream(m_folder.path() + "/bin/AppData/" + name) << text;
    }
    // A new advisor over the stand-in controller (the fixture releases it).
    UICSew::CUICSewStitchAdvisor* makeAdvisor()
    {
        ui([&] {
            m_advisor = new UICSew::CUICSewStitchAdvisor(&m_controller);
            m_advisor->retain();
        });
        return m_advisor;
    }
    void serve(std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            m_peer->setServing(id, true);
        }
    }
    // Advances the manual clock and lets the threads take what came due.
    void wait(std::uint32_t ms)
    {
        advance(ms);
        settle();
    }

    testsupport::CTempFolder m_folder;
    CSequence m_sequence;
    CControllerStandIn m_controller{m_sequence};
    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CAdvisorPeer> m_peer;
    UICSew::CUICSewStitchAdvisor* m_advisor{nullptr};
};

// One parameter element of the XML file dialect.
inline std::string parameterXml(std::int32_t id, const std::string& value)
{
    return "<Element v=\"Parameter\"><ID>" + std::to_string(id) + "</ID><Def>" + value + "</Def></Element>";
}

inline std::string techniqueXml(const std::string& label, const std::string& image, const std::string& parameters,
                                const std::string& type = "CTechnic")
{
    return "<e><Element v=\"" + type + "\"><Label>" + label + "</Label><Image>" + image +
           "</Image><Help></Help><Parameters><Content>" + parameters + "</Content></Parameters></Element></e>";
}

inline std::string fabricXml(const std::string& label, const std::string& image, const std::string& techniques,
                             const std::string& type = "Fabric")
{
    return "<e><Element v=\"" + type + "\"><Label>" + label + "</Label><Image>" + image +
           "</Image><Help></Help><Technics>" + techniques + "</Technics></Element></e>";
}

inline std::string advisorXml(const std::string& fabrics)
{
    return "<root><SewStitchAdvisor ID=\"1\" VERSION=\"0\"><Fabrics>" + fabrics +
           "</Fabrics></SewStitchAdvisor></root>";
}

}  // namespace uiparamstest
