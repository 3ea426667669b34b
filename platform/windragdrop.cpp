// Drag and drop through the toolkit's drag object, with drop effects mapped to drop actions.
#include "windragdrop.h"

#include "waylandsession.h"

#include <QDrag>
#include <QMimeData>

#include <utility>

namespace win {

namespace {

struct EffectAction
{
    unsigned effect;
    Qt::DropAction action;
};

constexpr EffectAction kEffectActions[] = {
    {DROPEFFECT_COPY, Qt::CopyAction},
    {DROPEFFECT_MOVE, Qt::MoveAction},
    {DROPEFFECT_LINK, Qt::LinkAction},
};

Qt::DropActions ActionsFor(unsigned effects)
{
    Qt::DropActions actions;
    for (const EffectAction& pair : kEffectActions) {
        if (effects & pair.effect)
            actions |= pair.action;
    }
    return actions;
}

unsigned EffectOf(Qt::DropAction action)
{
    // A target that moved the data itself has still moved it, as the source sees it.
    if (action == Qt::TargetMoveAction)
        action = Qt::MoveAction;
    for (const EffectAction& pair : kEffectActions) {
        if (pair.action == action)
            return pair.effect;
    }
    return DROPEFFECT_NONE;
}

// Wayland's data device carries copying, moving and asking, but no linking: a drag that allowed
// only linking would offer nothing there, and every target would refuse it. It offers copying.
Qt::DropActions OfferedActions(Qt::DropActions allowed)
{
    if (!RunsOnWayland() || allowed != Qt::LinkAction)
        return allowed;
    return allowed | Qt::CopyAction;
}

Qt::DropAction RunModalDrag(QDrag& drag, Qt::DropActions allowed)
{
    return drag.exec(allowed);
}

DragRunner& CurrentRunner()
{
    static DragRunner runner = RunModalDrag;
    return runner;
}

} // namespace

unsigned DoDragDrop(QObject& source, std::unique_ptr<QMimeData> data, unsigned allowedEffects)
{
    // The toolkit deletes its drag object itself, once the target has taken the data: on X11
    // the target asks for it only after the drop, when exec has long returned. Until then the
    // source keeps it as a child.
    auto* drag = new QDrag(&source);
    drag->setMimeData(data.release());
    return EffectOf(CurrentRunner()(*drag, OfferedActions(ActionsFor(allowedEffects))));
}

DragRunner ReplaceDragRunner(DragRunner runner)
{
    DragRunner previous = std::move(CurrentRunner());
    CurrentRunner() = runner ? std::move(runner) : RunModalDrag;
    return previous;
}

} // namespace win
