// The system metrics the program asks for (GetSystemMetrics): the width of a three-dimensional
// edge and the distance the pointer must move with a button held before a drag starts.
#pragma once

enum : int
{
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    SM_CXDRAG = 68,
    SM_CYDRAG = 69
};

// The metric's value in pixels; 0 for a metric the program does not use.
int GetSystemMetrics(int index);
