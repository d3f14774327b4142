/*
 * Makes the Corvel implementations behind the generic command interfaces. The detector is made
 * once, kept and deleted here, while the create methods return a new object on each call and keep
 * no pointer to it.
 */
#include "EMMCmdCorvel/CModuleCmdCreator.h"

#include "EMMCmdCorvel/CEbyStartPositionIsInHoopAreaCorvel.h"
#include "EMMCmdCorvel/CGetHoopTypeCorvel.h"
#include "EMMCmdCorvel/CModuleMoveParameters.h"
#include "EMMCmdCorvel/CMoveModuleDriveRunning.h"
#include "EMMCmdCorvel/CMoveModuleOffset.h"
#include "EMMCmdCorvel/CMoveModuleToReferencePosition.h"
#include "oxf/OMThread.h"

namespace EMMCmdCorvel {

CModuleCmdCreator::CModuleCmdCreator(OMThread* thread)
    : m_thread(thread != nullptr ? thread : OMThread::getCurrentThread())
{
}

// A detector pointer handed out earlier is invalid from here on. Without any request the pointer
// is null and the delete does nothing.
CModuleCmdCreator::~CModuleCmdCreator()
{
    delete m_detector;
}

EMMCmd::IGetEbyHoopType* CModuleCmdCreator::getHoopTypeDetector()
{
    // The lock covers both the test and the creation, so two threads asking at once get the same
    // detector.
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_detector == nullptr) {
        m_detector = new CGetHoopTypeCorvel(m_thread);
    }
    return m_detector;
}

EMMCmd::IEbyStartPositionIsInHoopArea* CModuleCmdCreator::createStartPositionIsInHoopArea()
{
    return new CEbyStartPositionIsInHoopAreaCorvel();
}

EMMCmd::IMoveModuleDriveRunning* CModuleCmdCreator::createMoveModuleDriveRunning()
{
    return new CMoveModuleDriveRunning();
}

EMMCmd::IMoveModuleOffset* CModuleCmdCreator::createMoveModuleOffset()
{
    return new CMoveModuleOffset();
}

EMMCmd::IModuleMoveParameters* CModuleCmdCreator::createModuleMoveParameters()
{
    return new CModuleMoveParameters();
}

EMMCmd::IMoveModuleToReferencePosition* CModuleCmdCreator::createMoveModuleToReferencePosition()
{
    return new CMoveModuleToReferencePosition();
}

}  // namespace EMMCmdCorvel
