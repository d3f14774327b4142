// The one table of the event-id blocks of every component, checked at compile time.
#pragma once

#include "oxf/OMEvent.h"

#include <cstddef>

namespace BTI {

// The ids `first` to `last` (both included) belong to one component; its
// event-id enum lives in its interface namespace and asserts against its
// row with `holds`, for example
//     static_assert(BTI::kSYMEventIds.holds(evSYMDoneId, evSYMSystemInitializedId));
// A new component adds its row here (in the order of the ids) and to
// `kEventIdBlocks`; the checks below then prove that no two blocks overlap and
// that every block stays below the framework's own ids (triggered operations
// from `OMFirstTriggeredOperationId` up, which each reactive class numbers
// for itself, and the null and time-out events).
struct EventIdBlock {
    const char* component;
    OMEventId first;
    OMEventId last;

    // True when the ids `low` to `high` lie inside this block.
    constexpr bool holds(OMEventId low, OMEventId high) const { return first <= low && low <= high && high <= last; }
    constexpr bool overlaps(const EventIdBlock& other) const { return first <= other.last && other.first <= last; }
};

inline constexpr EventIdBlock kSDDEventIds{"SDD", 201, 228};
inline constexpr EventIdBlock kMSBEventIds{"MSB", 401, 403};
inline constexpr EventIdBlock kEXMEventIds{"EXM", 601, 606};
inline constexpr EventIdBlock kSPDEventIds{"SPD", 801, 806};
inline constexpr EventIdBlock kPACEventIds{"PAC", 1001, 1004};
inline constexpr EventIdBlock kUCSWin32EventIds{"UCSWin32", 1201, 1203};
inline constexpr EventIdBlock kUMSEventIds{"UMS", 1601, 1601};
inline constexpr EventIdBlock kVFMEventIds{"VFM", 1801, 1802};
inline constexpr EventIdBlock kTCSEventIds{"TCS", 2001, 2009};
inline constexpr EventIdBlock kSWCDistributorEventIds{"SWCDistributor", 2201, 2204};
inline constexpr EventIdBlock kSYMEventIds{"SYM", 2601, 2613};
inline constexpr EventIdBlock kADXEventIds{"ADX", 2801, 2808};
inline constexpr EventIdBlock kTWDEventIds{"TWD", 3001, 3002};
inline constexpr EventIdBlock kSWCEventIds{"SWC", 3201, 3239};
inline constexpr EventIdBlock kDSSEventIds{"DSS", 3803, 3803};
inline constexpr EventIdBlock kPLAEventIds{"PLA", 4601, 4615};
inline constexpr EventIdBlock kEBYEventIds{"EBY", 5001, 5001};
inline constexpr EventIdBlock kUIM43EventIds{"UIM43", 6601, 6606};
inline constexpr EventIdBlock kCMDIEventIds{"CMDI", 7201, 7208};
inline constexpr EventIdBlock kIOPIEventIds{"IOPI", 7401, 7411};
inline constexpr EventIdBlock kASLEventIds{"ASL", 8201, 8242};
inline constexpr EventIdBlock kMSBIEventIds{"MSBI", 10001, 10001};
inline constexpr EventIdBlock kMSGIEventIds{"MSGI", 11001, 11001};
inline constexpr EventIdBlock kUICEbyEventIds{"UICEby", 11201, 11258};
inline constexpr EventIdBlock kEXMIEventIds{"EXMI", 11601, 11602};
inline constexpr EventIdBlock kUICUtilEventIds{"UICUtil", 13001, 13033};
inline constexpr EventIdBlock kUICSewEventIds{"UICSew", 14201, 14224};
inline constexpr EventIdBlock kPDOEventIds{"PDO", 15201, 15205};
inline constexpr EventIdBlock kUICStpEventIds{"UICStp", 15801, 15805};
inline constexpr EventIdBlock kLMSEventIds{"LMS", 22201, 22209};
inline constexpr EventIdBlock kUICIEventIds{"UICI", 24801, 24813};
inline constexpr EventIdBlock kUHDEventIds{"UHD", 27201, 27218};
inline constexpr EventIdBlock kMACEventIds{"MAC", 28201, 28215};
inline constexpr EventIdBlock kUUIEventIds{"UUI", 28401, 28406};
inline constexpr EventIdBlock kMGCEventIds{"MGC", 29001, 29007};
inline constexpr EventIdBlock kPFEEventIds{"PFE", 29801, 29805};
inline constexpr EventIdBlock kCSIEventIds{"CSI", 30601, 30607};

inline constexpr EventIdBlock kEventIdBlocks[] = {
    kSDDEventIds,      kMSBEventIds,    kEXMEventIds,   kSPDEventIds,    kPACEventIds,
    kUCSWin32EventIds, kUMSEventIds,    kVFMEventIds,   kTCSEventIds,    kSWCDistributorEventIds,
    kSYMEventIds,      kADXEventIds,    kTWDEventIds,   kSWCEventIds,    kDSSEventIds,
    kPLAEventIds,      kEBYEventIds,    kUIM43EventIds, kCMDIEventIds,   kIOPIEventIds,
    kASLEventIds,      kMSBIEventIds,   kMSGIEventIds,  kUICEbyEventIds, kEXMIEventIds,
    kUICUtilEventIds,  kUICSewEventIds, kPDOEventIds,   kUICStpEventIds, kLMSEventIds,
    kUICIEventIds,     kUHDEventIds,    kMACEventIds,   kUUIEventIds,    kMGCEventIds,
    kPFEEventIds,      kCSIEventIds,
};

// True when every block is well formed, lies below `limit` and overlaps no other.
template <std::size_t N> constexpr bool areDisjointBelow(const EventIdBlock (&blocks)[N], OMEventId limit)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (blocks[index].first == 0 || blocks[index].first > blocks[index].last || blocks[index].last >= limit) {
            return false;
        }
        for (std::size_t other = index + 1; other < N; ++other) {
            if (blocks[index].overlaps(blocks[other])) {
                return false;
            }
        }
    }
    return true;
}

static_assert(areDisjointBelow(kEventIdBlocks, OMFirstTriggeredOperationId),
              "event-id blocks overlap or reach the framework's reserved ids");

}  // namespace BTI
