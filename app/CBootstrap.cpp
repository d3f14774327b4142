#include "CBootstrap.h"

#include "CTerminationSignals.h"
#include "DataTypeCreators.h"

#include "ADX/CDataExchangeMGR.h"
#include "ASL/CAutomaticStitchLengthMGR.h"
#include "BTIT/CBasicTypesandInterfaceTestMGR.h"
#include "CCV/CCCVMGR.h"
#include "CMDI/CommandCreators.h"
#include "CSI/CCommandScriptInterpreterMGR.h"
#include "DSS/CDisplaySnapShotMGR.h"
#include "EBY/CEmbroideryMGR.h"
#include "EBYI/IModuleCmdMgr.h"
#include "EMMCmdCorvel/CEMMCmdCorvelMgr.h"
#include "ESP/CEmbroideryStitchProcessorMGR.h"
#include "EXM/CExmMGR.h"
#include "EXYCorvel/EmbroideryXYPositionMGR.h"
#include "FFYOM2/CFabricFeedYMGR.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IEepromDevice.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "IOPMgr/CStandardIOPointLoader.h"
#include "KICS/CKeyInputControlMGR.h"
#include "LMSFum/CLengthMeasurementSystemMGR.h"
#include "MAC/CMachineControllerMGR.h"
#include "MGC/CMessageControllerMGR.h"
#include "MIES/CManualIncrementEncoderMGR.h"
#include "MSB/CMsgBusMGR.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/MessageCreators.h"
#include "MSSOM2/CManualSpeedSensorMGR.h"
#include "NPXOM2/CNeedlePositionXMGR.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PAC/CParameterControllerMGR.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameterEEPromArchive.h"
#include "PARI/MessageCreators.h"
#include "PDOOM2/CPowerDownObserverMGR.h"
#include "PFE/CListenerMGR.h"
#include "PFE/CPlatformEmulatorMGR.h"
#include "PFRMorvu2/CPFRecognitionMGR.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CFlashFileArchive.h"
#include "PLA/CPersistenceMGR.h"
#include "SDD/CDeviceMGR.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "SPDS/CSerialProtokollMGR.h"
#include "SPDS/MessageCreators.h"
#include "SRCI/MessageCreators.h"
#include "SWC/CSewingControllerMGR.h"
#include "SYM/CSystemMGR.h"
#include "TCS/CTraceControlMGR.h"
#include "TCSI/CObservablesAdmin.h"
#include "THM/CThreadMGR.h"
#include "THMI/IWinThread.h"
#include "TTANG1/CThreadingRegulationMGR.h"
#include "UCSWin32/CUCSWin32MGR.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IUepMGR.h"
#include "UICSimCorvel/CUICSimUIM43MGR.h"
#include "UIM43/CUIM43MGR.h"
#include "UMS/CUpperMainShaftMGR.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USCI/IUpperShaftControlMGR.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "USSOM2/CUpperShaftSecurityMGR.h"
#include "UUII/CUUIWinThreadHolder.h"
#include "UUIWin32/CUUIWin32MGR.h"
#include "VFM/CKeyCodeMap.h"
#include "oxf/OXF.h"

namespace {

// Constructs a subsystem manager, gives it its thread and installs it
// through its interface's setter, which registers it with the system manager.
template <typename Manager, typename Interface> void createSubSystem(void (*setInstance)(Interface*))
{
    auto* manager = new Manager();
    THM::CThreadMGR::getInstance()->registerOwner(manager);
    setInstance(manager);
}

}  // namespace

CBootstrap::CBootstrap(CTerminationSignals* signals) : m_signals(signals)
{
}

int CBootstrap::runSystem()
{
    if (!OXF::initialize(kTickMs, kMaxTimers, true)) {
        return 1;
    }
    installSingletons();
    SYM::CSystemMGR::createInstance();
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

void CBootstrap::registerCreators()
{
    MSGI::registerMessageCreators();
    SRCI::registerMessageCreators();
    PARI::registerMessageCreators();
    SPDS::registerMessageCreators();
    CMDI::registerCommandCreators();
}

void CBootstrap::installSingletons()
{
    OSSI::IOSServiceMGR::setInstance(new OSSLinux::COSServiceMGR());
    THMI::IWinThread::setInstance(new UUII::CUUIWinThreadHolder());
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory());
    IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    THM::CThreadMGR::createInstance();
    FSAI::IEepromDevice::setInstance(new PLA::CEepromDevice());
    PLA::CFlashFileArchive::registerArchiveKind();
    FSAWin32::CEepRomArchiveSimulation::registerArchiveKind();
    SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
    USCI::IUpperShaftControlMGR::setInstance(new USC::CUpperShaftControlMGR());
    EBYI::IModuleCmdMgr::setInstance(new EMMCmdCorvel::CEMMCmdCorvelMgr());
    TCSI::CObservablesAdmin::createInstance();
    PFE::CPlatformEmulatorMGR::createInstance();
    USPI::IUniversalSewingProcessorMGR::setInstance(new USP::CUniversalSewingProcessorMGR());
    MSGI::CTimerCBMgr::getInstance().initFreeList();
    registerCreators();
    registerDataTypeCreators();
    SDDWin32::CWin32FsDevice::createStandardDevices();
    UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR());
    IOPMgr::CStandardIOPointLoader::createList();
    UCSWin32::CUCSWin32MGR::createInstance();
}

void CBootstrap::createSubSystems()
{
    createSubSystem<CSI::CCommandScriptInterpreterMGR>(&CSI::CCommandScriptInterpreterMGR::setInstance);
    createSubSystem<DSS::CDisplaySnapShotMGR>(&DSS::CDisplaySnapShotMGR::setInstance);
    createSubSystem<EXM::CExmMGR>(&EXMI::IExmMGR::setInstance);
    createSubSystem<MGC::CMessageControllerMGR>(&MGC::CMessageControllerMGR::setInstance);
    createSubSystem<MSB::CMsgBusMGR>(&MSBI::IMsgBusMGR::setInstance);
    createSubSystem<PAC::CParameterControllerMGR>(&PAC::CParameterControllerMGR::setInstance);
    createSubSystem<PFE::CListenerMGR>(&PFE::CListenerMGR::setInstance);
    createSubSystem<TCS::CTraceControlMGR>(&TCS::CTraceControlMGR::setInstance);
    createSubSystem<SPDS::CSerialProtokollMGR>(&SPDI::ISerialProtokollMGR::setInstance);
    createSubSystem<BTIT::CBasicTypesandInterfaceTestMGR>(&BTIT::CBasicTypesandInterfaceTestMGR::setInstance);
    createSubSystem<ADX::CDataExchangeMGR>(&ADXI::IDataExchangeMGR::setInstance);
    createSubSystem<CCV::CCCVMGR>(&CCVI::ICCVMGR::setInstance);
    createSubSystem<EBY::CEmbroideryMGR>(&EBYI::IEmbroideryMGR::setInstance);
    createSubSystem<ESP::CEmbroideryStitchProcessorMGR>(&ESPI::IEmbroideryStitchProcessorMGR::setInstance);
    createSubSystem<MAC::CMachineControllerMGR>(&MACI::IMachineControllerMGR::setInstance);
    createSubSystem<SWC::CSewingControllerMGR>(&SWCI::ISewingControllerMGR::setInstance);
    createSubSystem<PLA::CPersistenceMGR>(&PLAI::IPersistenceMGR::setInstance);
    createSubSystem<ASL::CAutomaticStitchLengthMGR>(&ASL::CAutomaticStitchLengthMGR::setInstance);
    createSubSystem<UMS::CUpperMainShaftMGR>(&UMS::CUpperMainShaftMGR::setInstance);
    createSubSystem<LMSFum::CLengthMeasurementSystemMGR>(&LMSI::ILengthMeasurementSystemMGR::setInstance);
    createSubSystem<TTANG1::CThreadingRegulationMGR>(&TTAI::IThreadTensionAdjustmentMGR::setInstance);
    createSubSystem<FFYOM2::CFabricFeedYMGR>(&FFYI::IFabricFeedYMGR::setInstance);
    createSubSystem<MSSOM2::CManualSpeedSensorMGR>(&MSSOM2::CManualSpeedSensorMGR::setInstance);
    createSubSystem<NPXOM2::CNeedlePositionXMGR>(&NPXI::INeedlePositionXMGR::setInstance);
    createSubSystem<PDOOM2::CPowerDownObserverMGR>(&PDOI::IPowerDownObserverMGR::setInstance);
    createSubSystem<USSOM2::CUpperShaftSecurityMGR>(&USSOM2::CUpperShaftSecurityMGR::setInstance);
    createSubSystem<KICS::CKeyInputControlMGR>(&KICI::IKeyInputControlMGR::setInstance);
    createSubSystem<MIES::CManualIncrementEncoderMGR>(&MIEI::IManualIncrementEncoderMGR::setInstance);
    createSubSystem<PFRMorvu2::CPFRecognitionMGR>(&PFRMorvu2::CPFRecognitionMGR::setInstance);
    createSubSystem<EXYCorvel::EmbroideryXYPositionMGR>(&EXYI::IEmbroideryXYPositionMGR::setInstance);
    createSubSystem<UIM43::CUIM43MGR>(&UICI::IUICMGR::setInstance);
    createSubSystem<UICSimCorvel::CUICSimUIM43MGR>(&UICSimCorvel::CUICSimUIM43MGR::setInstance);
    createSubSystem<UUIWin32::CUUIWin32MGR>(&UUII::IUUIMGR::setInstance);
}

void CBootstrap::shutDown()
{
    UCSWin32::CUCSWin32MGR::destroyInstance();
    IOPMgr::CStandardIOPointLoader::destroyList();
    UEPI::IUepMGR::destroyInstance();
    SDDWin32::CWin32FsDevice::destroyStandardDevices();
    VFM::CKeyCodeMap::destroyInstance();
    PFE::CPlatformEmulatorMGR::destroyInstance();
    TCSI::CObservablesAdmin::destroyInstance();
    EBYI::IModuleCmdMgr::destroyInstance();
    SDDI::IDeviceMGR::destroyInstance();
    // The parameter archive writes through the EEPROM device: it goes first.
    PARI::CParameterEEPromArchive::destroyInstance();
    PARI::CCurrentValueTable::getInstance().releaseAll();
    FSAI::IEepromDevice::destroyInstance();
    THM::CThreadMGR::destroyInstance();
    FSAI::IAbstractFactory::destroyInstance();
    // The slot lets go of the holder; the bootstrap made it and deletes it.
    THMI::IWinThread* const winThread = THMI::IWinThread::getInstance();
    THMI::IWinThread::stopAndClearInstance();
    delete winThread;
    delete OSSI::IOSServiceMGR::getInstance();
    OXF::end();
}
