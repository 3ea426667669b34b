// Dragging data into other applications (DoDragDrop): the drag runs modally until the user drops
// or cancels and yields the drop effect. Every drag goes through one replaceable runner, so tests
// can inspect the data and choose the outcome without a modal loop.
#pragma once

#include <Qt>

#include <functional>
#include <memory>

class QDrag;
class QMimeData;
class QObject;

namespace win {

// Drop effects, as allowed by the source and as reported at the end of the drag.
enum : unsigned
{
    DROPEFFECT_NONE = 0,
    DROPEFFECT_COPY = 1,
    DROPEFFECT_MOVE = 2,
    DROPEFFECT_LINK = 4,
    DROPEFFECT_SCROLL = 0x80000000u
};

// Runs a prepared drag with the allowed actions and returns the action the target took.
using DragRunner = std::function<Qt::DropAction(QDrag& drag, Qt::DropActions allowed)>;

// Drags data from source, allowing the given effects (scrolling is the toolkit's own business);
// returns the drop effect, DROPEFFECT_NONE when nothing was dropped or the drag was cancelled.
unsigned DoDragDrop(QObject& source, std::unique_ptr<QMimeData> data, unsigned allowedEffects);

// Test seam: replaces the runner and returns the one it replaces; an empty runner restores the
// default, the toolkit's modal drag.
DragRunner ReplaceDragRunner(DragRunner runner);

} // namespace win
