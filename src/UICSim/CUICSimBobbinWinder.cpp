#include "UICSim/CUICSimBobbinWinder.h"

#include "UICSim/CUICSimModelPFEItem.h"

#include <algorithm>

namespace UICSim {

CUICSimBobbinWinder::CUICSimBobbinWinder()
    : m_fillLevel(new CUICSimModelPFEItem("BobbinWinderFillLevel")),
      m_motor(new CUICSimModelPFEItem("BobbinWinderMotor"))
{
    for (CUICSimModelPFEItem* model : {m_fillLevel, m_motor}) {
        model->retain();
        model->addObserver(this);
    }
}

CUICSimBobbinWinder::~CUICSimBobbinWinder()
{
    stopTimer();
    for (CUICSimModelPFEItem* model : {m_fillLevel, m_motor}) {
        model->removeObserver(this);
        model->release();
    }
}

void CUICSimBobbinWinder::modelChanged()
{
    // An empty bobbin is not on the spindle: it never starts filling.
    if (m_fillLevel->value() > 0.0f && m_motor->value() > m_motor->minimum()) {
        if (!m_running) {
            // Without a free timer slot (an Error line says so) the bobbin
            // stays as it is; the next change of either model tries again.
            m_running = startTimerPeriodic(kFillPeriodMs);
        }
        return;
    }
    stopTimer();
    m_running = false;
}

void CUICSimBobbinWinder::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    m_fillLevel->setValue(static_cast<float>(std::min(1.0, static_cast<double>(m_fillLevel->value()) + kFillStep)));
}

}  // namespace UICSim
