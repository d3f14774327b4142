#include "CBootstrap.h"

#include "CTerminationSignals.h"
#include "DataTypeCreators.h"

#include "ADX/CDataExchangeMGR.h"
#include "AODI/MessageCreators.h"
#include "ASLI/MessageCreators.h"
#include "ASL/CAutomaticStitchLengthMGR.h"
#include "BTIT/CBasicTypesandInterfaceTestMGR.h"
#include "BTIT/Creators.h"
#include "CCV/CCCVMGR.h"
#include "CCVI/CommandCreators.h"
#include "CCVI/MessageCreators.h"
#include "CMDI/CommandCreators.h"
#include "CSI/CCommandScriptInterpreterMGR.h"
#include "DSS/CDisplaySnapShotMGR.h"
#include "FSACmd/CommandSupport.h"
#include "PDCI/MessageCreators.h"
#include "EBY/CEmbroideryMGR.h"
#include "EBYI/IModuleCmdMgr.h"
#include "EBYI/CommandCreators.h"
#include "EBYI/MessageCreators.h"
#include "EMMCmdCorvel/CEMMCmdCorvelMgr.h"
#include "EMMCmd/ScriptCommandCreators.h"
#include "EMMCmdCorvel/CommandCreators.h"
#include "ESP/CEmbroideryStitchProcessorMGR.h"
#include "EXM/CExmMGR.h"
#include "EXYCorvel/EmbroideryXYPositionMGR.h"
#include "EXYI/MessageCreators.h"
#include "FFXI/Creators.h"
#include "FFYI/Creators.h"
#include "FFYOM2/CFabricFeedYMGR.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IEepromDevice.h"
#include "FSAI/SystemFiles.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "IOPI/CommandCreators.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/MessageCreators.h"
#include "IOPMgr/CIOPointMGR.h"
#include "IOPMgr/CStandardIOPointLoader.h"
#include "KICI/CommandCreators.h"
#include "KICI/MessageCreators.h"
#include "MACI/CommandCreators.h"
#include "MACI/MessageCreators.h"
#include "KICS/CKeyInputControlMGR.h"
#include "LMSFum/CLengthMeasurementSystemMGR.h"
#include "LMSI/MessageCreators.h"
#include "MAC/CMachineControllerMGR.h"
#include "MGC/CMessageControllerMGR.h"
#include "MIEI/MessageCreators.h"
#include "MIES/CManualIncrementEncoderMGR.h"
#include "MSB/CMsgBusMGR.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/MessageCreators.h"
#include "MSSOM2/CManualSpeedSensorMGR.h"
#include "NBCI/Creators.h"
#include "NPXI/Creators.h"
#include "NPXOM2/CNeedlePositionXMGR.h"
#include "OSSI/IOSServiceMGR.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PAC/CParameterControllerMGR.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameterEEPromArchive.h"
#include "PARI/CommandCreators.h"
#include "PARI/MessageCreators.h"
#include "PDOI/CCmdPDOPowerDown.h"
#include "PDOOM2/CPowerDownObserverMGR.h"
#include "PFE/CListenerMGR.h"
#include "PFE/CMsgPFETick.h"
#include "PFE/CPlatformEmulatorMGR.h"
#include "PFEI/MessageCreators.h"
#include "IOPI/BindingAndSerialCommandCreators.h"
#include "PFPI/Creators.h"
#include "PFRMorvu2/CPFRecognitionMGR.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CFlashFileArchive.h"
#include "PLA/CInternalCatalogNodeFactory.h"
#include "PLA/CPersistenceMGR.h"
#include "SDD/CDeviceMGR.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "SMXI/MessageCreators.h"
#include "SPDS/CSerialProtokollMGR.h"
#include "SPDS/MessageCreators.h"
#include "SRCI/CommandCreators.h"
#include "SRCI/MessageCreators.h"
#include "SWCI/CommandCreators.h"
#include "SWCI/MessageCreators.h"
#include "UFYI/Creators.h"
#include "UMSI/CommandCreators.h"
#include "UMSI/MessageCreators.h"
#include "UMSModeCmd/CommandCreators.h"
#include "MSSI/CommandCreators.h"
#include "MSSI/MessageCreators.h"
#include "USCI/CommandCreators.h"
#include "USCI/MessageCreators.h"
#include "USSI/Creators.h"
#include "SWC/CSewingControllerMGR.h"
#include "SYM/CSystemMGR.h"
#include "TCS/CTraceControlMGR.h"
#include "TCS/Creators.h"
#include "EXMI/CMsgEXMThrowException.h"
#include "EXMI/ErrorCodes.h"
#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "TCSI/CObservablesAdmin.h"
#include "TCSI/CStdOutWriter.h"
#include "TCSI/Trace.h"
#include "THM/CThreadMGR.h"
#include "THMI/IWinThread.h"
#include "TTAI/Creators.h"
#include "TTANG1/CThreadingRegulationMGR.h"
#include "UCSWin32/CUCSWin32MGR.h"
#include "UEPCmd/CCmdUEPLoadDesign.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IUepMGR.h"
#include "UICI/CommandCreators.h"
#include "UICI/MessageCreators.h"
#include "UICSimCorvel/CUICSimUIM43MGR.h"
#include "UIM43/application/CUIM43MGR.h"
#include "UMS/CUpperMainShaftMGR.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USCI/IUpperShaftControlMGR.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USP/MessageCreators.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "USSOM2/CUpperShaftSecurityMGR.h"
#include "UUII/CUUIWinThreadHolder.h"
#include "UUII/IUUIMGR.h"
#include "UUIWin32/CUUIWin32MGR.h"
#include "VFM/CCmdVFMCheckFunction.h"
#include "VFM/CKeyCodeMap.h"
#include "VFMI/MessageCreators.h"
#include "WFCI/MessageCreators.h"
#include "oxf/OXF.h"

namespace {

// The program's own data, which every start reads: the archives (scripts,
// configuration, pictures, help pages), the configuration files of the top
// level, the screen's resources and the emulator network. Scripts and hosts
// may not write or delete them, as the system files (the storage devices'
// folders stay theirs to write).
constexpr const char* kProgramData[] = {"*.zip", "*.xml", "ui_*", "Emulator\\"};

// Constructs a subsystem manager, gives it its thread and installs it
// through its interface's setter, which registers it with the system manager.
template <typename Manager, typename Interface>
void createSubSystem(void (*setInstance)(Interface*), IBootstrapObserver* observer)
{
    auto* manager = new Manager();
    THM::CThreadMGR::getInstance()->registerOwner(manager);
    setInstance(manager);
    if (observer != nullptr) {
        observer->onSubSystemCreated(*manager);
    }
}

}  // namespace

CBootstrap::CBootstrap(CTerminationSignals* signals, IBootstrapObserver* observer)
    : m_signals(signals), m_observer(observer)
{
}

int CBootstrap::runSystem()
{
    if (!OXF::initialize(kTickMs, kMaxTimers, true)) {
        return 1;
    }
    if (!installSingletons()) {
        endFirstSingletons();
        return 1;
    }
    SYM::CSystemMGR::createInstance();
    created("CSystemMGR");
    if (m_signals != nullptr) {
        m_signals->attachSystem();
    }
    createSubSystems();
    OXF::start(true);
    // The wait empties the slot; the bootstrap made the system manager and
    // deletes it once its behaviour has ended (the subsystem managers stay).
    SYM::CSystemMGR* const system = SYM::CSystemMGR::getInstance();
    SYM::CSystemMGR::startAndWaitForTermination();
    delete system;
    if (m_signals != nullptr) {
        m_signals->detachSystem();
    }
    shutDown();
    return 0;
}

void CBootstrap::endFirstSingletons()
{
    for (const char* data : kProgramData) {
        FSAI::releaseSystemFile(data);
    }
    FSAI::IAbstractFactory::destroyInstance();
    deleted("CFileAccessFactory");
    // The slot lets go of the holder; the bootstrap made it and deletes it.
    THMI::IWinThread* const winThread = THMI::IWinThread::getInstance();
    THMI::IWinThread::stopAndClearInstance();
    delete winThread;
    deleted("CUUIWinThreadHolder");
    delete OSSI::IOSServiceMGR::getInstance();
    deleted("COSServiceMGR");
    // The framework's threads end here, the trace controller's with them: an
    // assertion checked later (a destructor at exit) is kept as pending, and
    // reaches no abort handler (also when the system never started to end).
    OSSI::removeAbortHandler();
    TCSI::setTraceController(nullptr);
    OXF::setErrorHandler(nullptr);
    OXF::end();
    deleted("OXF");
}

void CBootstrap::created(const char* className)
{
    if (m_observer != nullptr) {
        m_observer->onSingletonCreated(className);
    }
}

void CBootstrap::deleted(const char* className)
{
    if (m_observer != nullptr) {
        m_observer->onSingletonDeleted(className);
    }
}

void CBootstrap::registerCreators()
{
    MSGI::registerMessageCreators();
    SRCI::registerMessageCreators();
    PARI::registerMessageCreators();
    SPDS::registerMessageCreators();
    KICI::registerMessageCreators();
    UICI::registerMessageCreators();
    VFMI::registerMessageCreators();
    PFEI::registerMessageCreators();
    PFE::CMsgPFETick::registerCreator();
    SMXI::registerMessageCreators();
    USP::registerMessageCreators();
    IOPI::registerBindingAndSerialCommandCreators();
    CMDI::registerCommandCreators();
    CCVI::registerMessageCreators();
    MACI::registerMessageCreators();
    CCVI::registerCommandCreators();
    TCS::registerCreators();
    EXMI::registerMessageCreators();
    UMSI::registerMessageCreators();
    UMSI::registerCommandCreators();
    UMSModeCmd::registerCommandCreators();
    USCI::registerMessageCreators();
    MSSI::registerMessageCreators();
    ASLI::registerMessageCreators();
    MSSI::registerCommandCreators();
    USCI::registerCommandCreators();
    USSI::registerMessageCreators();
    USSI::registerCommandCreators();
    PARI::registerCommandCreators();
    BTIT::registerCreators();
    PDCI::registerMessageCreators();
    PDCI::registerCommandCreators();
    PDOI::registerCommandCreators();
    MACI::registerCommandCreators();
    KICI::registerCommandCreators();
    VFM::registerCommandCreators();
    MIEI::registerMessageCreators();
    AODI::registerMessageCreators();
    WFCI::registerMessageCreators();
    IOPI::registerCommandCreators();
    IOPI::registerMessageCreators();
    EBYI::registerMessageCreators();
    EBYI::registerCommandCreators();
    UEPCmd::registerCommandCreators();
    SWCI::registerMessageCreators();
    SWCI::registerCommandCreators();
    TTAI::registerMessageCreators();
    TTAI::registerCommandCreators();
    EXYI::registerMessageCreators();
    EXYI::registerCommandCreators();
    EMMCmd::registerCommandCreators();
    EMMCmdCorvel::registerCommandCreators();
    NPXI::registerMessageCreators();
    NPXI::registerCommandCreators();
    FFYI::registerMessageCreators();
    LMSI::registerMessageCreators();
    FFYI::registerCommandCreators();
    FFXI::registerMessageCreators();
    FFXI::registerCommandCreators();
    UFYI::registerMessageCreators();
    NBCI::registerMessageCreators();
    NBCI::registerCommandCreators();
    PFPI::registerMessageCreators();
    PFPI::registerCommandCreators();
    UICI::registerCommandCreators();
    FSACmd::registerCommandCreators();
    SRCI::registerCommandCreators();
}

bool CBootstrap::installSingletons()
{
    OSSI::IOSServiceMGR::setInstance(new OSSLinux::COSServiceMGR());
    created("COSServiceMGR");
    THMI::IWinThread::setInstance(new UUII::CUUIWinThreadHolder());
    created("CUUIWinThreadHolder");
    auto* const files = new FSAWin32::CFileAccessFactory();
    FSAI::IAbstractFactory::setInstance(files);
    created("CFileAccessFactory");
    if (!files->getRefusal().empty()) {
        // No trace controller shows lines yet, and none will: the line goes
        // to the console straight away, as the controller would show it.
        TCSI::CStdOutWriter line;
        line.writeText("FSAWin32/Error/Default> ");
        line.writeText(files->getRefusal().c_str());
        return false;
    }
    for (const char* data : kProgramData) {
        FSAI::protectSystemFile(data);
    }
    IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    created("CIOPointMGR");
    THM::CThreadMGR::createInstance();
    created("CThreadMGR");
    FSAI::IEepromDevice::setInstance(new PLA::CEepromDevice());
    created("CEepromDevice");
    PLA::CFlashFileArchive::registerArchiveKind();
    FSAWin32::CEepRomArchiveSimulation::registerArchiveKind();
    SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
    created("CDeviceMGR");
    USCI::IUpperShaftControlMGR::setInstance(new USC::CUpperShaftControlMGR());
    created("CUpperShaftControlMGR");
    EBYI::IModuleCmdMgr::setInstance(new EMMCmdCorvel::CEMMCmdCorvelMgr());
    created("CEMMCmdCorvelMgr");
    TCSI::CObservablesAdmin::createInstance();
    created("CObservablesAdmin");
    USPI::IUniversalSewingProcessorMGR::setInstance(new USP::CUniversalSewingProcessorMGR());
    created("CUniversalSewingProcessorMGR");
    MSGI::CTimerCBMgr::getInstance().initFreeList();
    created("CTimerCBMgr");
    registerCreators();
    registerDataTypeCreators();
    SDDWin32::CWin32FsDevice::createStandardDevices();
    created("CWin32FsDevice");
    // The emulator reads its network through the class catalog, which lies on
    // the data drive: the drives and the catalog's classes must exist first.
    PFE::CPlatformEmulatorMGR::createInstance();
    created("CPlatformEmulatorMGR");
    UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR());
    created("CUepExpMGR");
    IOPMgr::CStandardIOPointLoader::createList();
    created("CStandardIOPointLoader");
    UCSWin32::CUCSWin32MGR::createInstance();
    created("CUCSWin32MGR");
    return true;
}

void CBootstrap::createSubSystems()
{
    createSubSystem<CSI::CCommandScriptInterpreterMGR>(&CSI::CCommandScriptInterpreterMGR::setInstance, m_observer);
    createSubSystem<DSS::CDisplaySnapShotMGR>(&DSS::CDisplaySnapShotMGR::setInstance, m_observer);
    createSubSystem<EXM::CExmMGR>(&EXMI::IExmMGR::setInstance, m_observer);
    createSubSystem<MGC::CMessageControllerMGR>(&MGC::CMessageControllerMGR::setInstance, m_observer);
    createSubSystem<MSB::CMsgBusMGR>(&MSBI::IMsgBusMGR::setInstance, m_observer);
    createSubSystem<PAC::CParameterControllerMGR>(&PAC::CParameterControllerMGR::setInstance, m_observer);
    createSubSystem<PFE::CListenerMGR>(&PFE::CListenerMGR::setInstance, m_observer);
    createSubSystem<TCS::CTraceControlMGR>(&TCS::CTraceControlMGR::setInstance, m_observer);
    createSubSystem<SPDS::CSerialProtokollMGR>(&SPDI::ISerialProtokollMGR::setInstance, m_observer);
    createSubSystem<BTIT::CBasicTypesandInterfaceTestMGR>(&BTIT::CBasicTypesandInterfaceTestMGR::setInstance,
                                                          m_observer);
    createSubSystem<ADX::CDataExchangeMGR>(&ADXI::IDataExchangeMGR::setInstance, m_observer);
    createSubSystem<CCV::CCCVMGR>(&CCVI::ICCVMGR::setInstance, m_observer);
    createSubSystem<EBY::CEmbroideryMGR>(&EBYI::IEmbroideryMGR::setInstance, m_observer);
    createSubSystem<ESP::CEmbroideryStitchProcessorMGR>(&ESPI::IEmbroideryStitchProcessorMGR::setInstance, m_observer);
    createSubSystem<MAC::CMachineControllerMGR>(&MACI::IMachineControllerMGR::setInstance, m_observer);
    createSubSystem<SWC::CSewingControllerMGR>(&SWCI::ISewingControllerMGR::setInstance, m_observer);
    createSubSystem<PLA::CPersistenceMGR>(&PLAI::IPersistenceMGR::setInstance, m_observer);
    createSubSystem<ASL::CAutomaticStitchLengthMGR>(&ASL::CAutomaticStitchLengthMGR::setInstance, m_observer);
    createSubSystem<UMS::CUpperMainShaftMGR>(&UMS::CUpperMainShaftMGR::setInstance, m_observer);
    createSubSystem<LMSFum::CLengthMeasurementSystemMGR>(&LMSI::ILengthMeasurementSystemMGR::setInstance, m_observer);
    createSubSystem<TTANG1::CThreadingRegulationMGR>(&TTAI::IThreadTensionAdjustmentMGR::setInstance, m_observer);
    createSubSystem<FFYOM2::CFabricFeedYMGR>(&FFYI::IFabricFeedYMGR::setInstance, m_observer);
    createSubSystem<MSSOM2::CManualSpeedSensorMGR>(&MSSOM2::CManualSpeedSensorMGR::setInstance, m_observer);
    createSubSystem<NPXOM2::CNeedlePositionXMGR>(&NPXI::INeedlePositionXMGR::setInstance, m_observer);
    createSubSystem<PDOOM2::CPowerDownObserverMGR>(&PDOI::IPowerDownObserverMGR::setInstance, m_observer);
    createSubSystem<USSOM2::CUpperShaftSecurityMGR>(&USSOM2::CUpperShaftSecurityMGR::setInstance, m_observer);
    createSubSystem<KICS::CKeyInputControlMGR>(&KICI::IKeyInputControlMGR::setInstance, m_observer);
    createSubSystem<MIES::CManualIncrementEncoderMGR>(&MIEI::IManualIncrementEncoderMGR::setInstance, m_observer);
    createSubSystem<PFRMorvu2::CPFRecognitionMGR>(&PFRMorvu2::CPFRecognitionMGR::setInstance, m_observer);
    createSubSystem<EXYCorvel::EmbroideryXYPositionMGR>(&EXYI::IEmbroideryXYPositionMGR::setInstance, m_observer);
    createSubSystem<UIM43::CUIM43MGR>(&UICI::IUICMGR::setInstance, m_observer);
    createSubSystem<UICSimCorvel::CUICSimUIM43MGR>(&UICSimCorvel::CUICSimUIM43MGR::setInstance, m_observer);
    createSubSystem<UUIWin32::CUUIWin32MGR>(&UUII::IUUIMGR::setInstance, m_observer);
    // Child lists of the internal storage that cannot be loaded are data errors.
    PLA::CInternalCatalogNodeFactory::setDataErrorReporter([](const std::string& text) {
        if (EXMI::IExmMGR* manager = EXMI::IExmMGR::getInstance()) {
            manager->throwException(new EXMI::CVXK_DataError(text, EXMI::kSeverityError));
        }
    });
}

void CBootstrap::shutDown()
{
    // The system has ended, its threads have not: they stop before anything
    // their events, time-outs and scripts touch is destroyed (a page's script
    // that reads an I/O point every few ticks would read a freed point). The
    // window thread first, through its holder, which closes the window; the
    // host link's helpers, blocked in socket calls, end with its channel.
    if (THMI::IWinThread* winThread = THMI::IWinThread::getInstance()) {
        winThread->stop();
    }
    OXF::stopThreads();
    PLA::CInternalCatalogNodeFactory::setDataErrorReporter(nullptr);
    UCSWin32::CUCSWin32MGR::destroyInstance();
    deleted("CUCSWin32MGR");
    IOPMgr::CStandardIOPointLoader::destroyList();
    deleted("CStandardIOPointLoader");
    UEPI::IUepMGR::destroyInstance();
    deleted("CUepExpMGR");
    SDDWin32::CWin32FsDevice::destroyStandardDevices();
    deleted("CWin32FsDevice");
    VFM::CKeyCodeMap::destroyInstance();
    deleted("CKeyCodeMap");
    PFE::CPlatformEmulatorMGR::destroyInstance();
    deleted("CPlatformEmulatorMGR");
    TCSI::CObservablesAdmin::destroyInstance();
    deleted("CObservablesAdmin");
    EBYI::IModuleCmdMgr::destroyInstance();
    deleted("CEMMCmdCorvelMgr");
    SDDI::IDeviceMGR::destroyInstance();
    deleted("CDeviceMGR");
    // The parameter archive writes through the EEPROM device: it goes first.
    PARI::CParameterEEPromArchive::destroyInstance();
    PARI::CCurrentValueTable::getInstance().releaseAll();
    FSAI::IEepromDevice::destroyInstance();
    deleted("CEepromDevice");
    THM::CThreadMGR::destroyInstance();
    deleted("CThreadMGR");
    endFirstSingletons();
}
