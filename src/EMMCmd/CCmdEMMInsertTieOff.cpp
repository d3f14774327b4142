#include "EMMCmd/CCmdEMMInsertTieOff.h"

#include "EMMCmd/CEbyDesign.h"
#include "EMMCmd/ScriptCmdSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <memory>

namespace EMMCmd {

namespace {

bool isLonger(const CDriveSpeedItem& item, std::uint32_t limit)
{
    return static_cast<std::int64_t>(item.getStitchLength()) > limit &&
           (item.getOffsetX() != 0 || item.getOffsetY() != 0);
}

}  // namespace

void CCmdEMMInsertTieOff::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxStitchLength", m_maxStitchLength));
}

void CCmdEMMInsertTieOff::doExecute()
{
    if (insert()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

bool CCmdEMMInsertTieOff::insert()
{
    CEbyDesign* design = findModuleDesign();
    if (design == nullptr) {
        return false;
    }
    // The window of the last four ordinary stitches: c, d, e, b (b the last).
    CDriveSpeedItem* b = nullptr;
    CDriveSpeedItem* e = nullptr;
    CDriveSpeedItem* d = nullptr;
    CDriveSpeedItem* c = nullptr;
    std::uint32_t n = 0;
    CDriveSpeedItem* stop = nullptr;
    for (;; ++n) {
        stop = design->getBufferItem(n);
        if (stop == nullptr) {
            return false;
        }
        if (stop->getKind() != CDriveSpeedItem::kStitch) {
            break;
        }
        c = d;
        d = e;
        e = b;
        b = stop;
    }
    if (stop->getKind() == CDriveSpeedItem::kAutoTrim) {
        c = d;
        d = e;
        e = b;
        b = stop;
        ++n;
    }
    if (b != nullptr && b->getStitchLength() == 0 && c != nullptr) {
        b = e;
        e = d;
        d = c;
        --n;
    }
    if (n < 3 || b == nullptr || e == nullptr || d == nullptr) {
        return false;
    }

    auto l = std::make_unique<CDriveSpeedItem>(*b);
    l->setSpeed(kTieSpeed);
    l->setKind(CDriveSpeedItem::kStitch);

    auto m = std::make_unique<CDriveSpeedItem>(*e);
    m->setOffset(e->getPositionX() - b->getPositionX(), e->getPositionY() - b->getPositionY());
    m->setSpeed(kTieSpeed);
    m->setStitchIndex(b->getStitchIndex());

    std::unique_ptr<CDriveSpeedItem> nItem;
    if (isLonger(*m, m_maxStitchLength)) {
        while (isLonger(*m, m_maxStitchLength)) {
            halveOffset(*m);
        }
        m->setPosition(b->getPositionX() + m->getOffsetX(), b->getPositionY() + m->getOffsetY());
        nItem = std::make_unique<CDriveSpeedItem>(*m);
        nItem->setPosition(m->getPositionX() + m->getOffsetX(), m->getPositionY() + m->getOffsetY());
    } else {
        nItem = std::make_unique<CDriveSpeedItem>(*d);
        nItem->setOffset(d->getPositionX() - m->getPositionX(), d->getPositionY() - m->getPositionY());
        nItem->setSpeed(kTieSpeed);
        while (isLonger(*nItem, m_maxStitchLength)) {
            halveOffset(*nItem);
            nItem->setPosition(m->getPositionX() + nItem->getOffsetX(), m->getPositionY() + nItem->getOffsetY());
        }
    }
    nItem->setStitchIndex(b->getStitchIndex());

    auto o = std::make_unique<CDriveSpeedItem>(*m);
    o->setOffset(m->getPositionX() - nItem->getPositionX(), m->getPositionY() - nItem->getPositionY());
    o->setSpeed(kTieSpeed);
    o->setStitchIndex(b->getStitchIndex());

    b->setOffset(b->getPositionX() - o->getPositionX(), b->getPositionY() - o->getPositionY());
    b->setSpeed(kTieSpeed);

    const std::uint32_t at = n - 1;
    design->insertBufferItem(at, std::move(o));
    design->insertBufferItem(at, std::move(nItem));
    design->insertBufferItem(at, std::move(m));
    design->insertBufferItem(at, std::move(l));
    return true;
}

}  // namespace EMMCmd
