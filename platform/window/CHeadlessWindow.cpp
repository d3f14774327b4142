#include "window/CHeadlessWindow.h"

bool CHeadlessWindow::open(const SWindowSpec& spec, std::string& /*error*/)
{
    m_spec = spec;
    return true;
}

void CHeadlessWindow::present(const PegColor* /*pixels*/, int /*stride*/, const PegRect& /*area*/)
{
}

bool CHeadlessWindow::poll(SWindowEvent& /*event*/)
{
    return false;
}

bool CHeadlessWindow::getPosition(int& x, int& y) const
{
    x = m_spec.x;
    y = m_spec.y;
    return m_spec.hasPosition;
}
