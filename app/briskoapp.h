// The application: runs the main dialog modally and ends when it closes.
#pragma once

class CBriskoApp
{
public:
    // Runs the converter; returns false, so no message loop of the application's own follows.
    bool InitInstance();
};
