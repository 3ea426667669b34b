// The pointer position recorded with the message being handled (GetMessagePos): the screen
// position of the latest pointer event the application took in, which for a pointer event is
// that event's own position.
#pragma once

#include <QPoint>

// Screen coordinates; before the first pointer event, the pointer's present position.
QPoint GetMessagePos();
