// System metrics: the classic edge width, and the toolkit's drag distance on each axis.
#include "systemmetrics.h"

#include <QApplication>

namespace {

constexpr int kEdge = 2;

} // namespace

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdge;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return QApplication::startDragDistance();
    default:
        return 0;
    }
}
