// Drag and drop through the replaceable runner: the drop effects a drag allows become the
// toolkit's actions, and the action taken becomes the effect reported.
#include "platform/windragdrop.h"

#include "rowname.h"

#include <QDrag>
#include <QMimeData>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct DropCase
{
    const char* name;
    unsigned allowedEffects;
    Qt::DropActions allowedActions;
    Qt::DropAction taken;
    unsigned effect;
};
PRINT_ROW_AS_NAME(DropCase)

class DragAndDrop : public testing::TestWithParam<DropCase>
{};

TEST_P(DragAndDrop, MapsEffectsAndActions)
{
    QObject source;
    Qt::DropActions seenActions;
    QStringList seenFormats;
    const win::DragRunner previous =
        win::ReplaceDragRunner([&](QDrag& drag, Qt::DropActions allowed) {
            seenActions = allowed;
            seenFormats = drag.mimeData()->formats();
            return GetParam().taken;
        });
    auto data = std::make_unique<QMimeData>();
    data->setData("application/x-probe", "1");
    const unsigned effect = win::DoDragDrop(source, std::move(data), GetParam().allowedEffects);
    win::ReplaceDragRunner(previous);

    EXPECT_EQ(effect, GetParam().effect);
    EXPECT_EQ(seenActions, GetParam().allowedActions);
    EXPECT_EQ(seenFormats, QStringList{"application/x-probe"});
}

INSTANTIATE_TEST_SUITE_P(
    Effects, DragAndDrop,
    testing::Values(DropCase{"LinkOnly", win::DROPEFFECT_LINK | win::DROPEFFECT_SCROLL,
                             Qt::LinkAction, Qt::LinkAction, win::DROPEFFECT_LINK},
                    DropCase{"Cancelled", win::DROPEFFECT_LINK, Qt::LinkAction, Qt::IgnoreAction,
                             win::DROPEFFECT_NONE},
                    DropCase{"Copied",
                             win::DROPEFFECT_COPY | win::DROPEFFECT_MOVE | win::DROPEFFECT_LINK,
                             Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction,
                             win::DROPEFFECT_COPY},
                    DropCase{"MovedByTheTarget", win::DROPEFFECT_MOVE, Qt::MoveAction,
                             Qt::TargetMoveAction, win::DROPEFFECT_MOVE}),
    RowName());

} // namespace
