/*
 * Keeps the request from `open` so that `getPosition` can return its corner, writing `x` and `y`
 * even when the result is false.
 */
#include "window/CHeadlessWindow.h"

bool CHeadlessWindow::open(const SWindowRequest& request, std::string& /*error*/)
{
    m_request = request;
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
    x = m_request.x;
    y = m_request.y;
    return m_request.hasPosition;
}
