// Putting a control in a template control's place: the replacement takes its geometry, its place
// in the focus chain and its visibility.
#include "platform/templatedialog.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The order of the rows gives the focus chain that the test follows from 10 to 30. Control 40
// alone lacks kVisible.
const ControlTemplate kControls[] = {
    {10, ControlKind::Edit, "", {5, 5, 40, 12}, kVisible | kTabStop, 0},
    {20, ControlKind::PushButton, "Knopf", {50, 5, 40, 12}, kVisible | kTabStop, 0},
    {30, ControlKind::Edit, "", {95, 5, 40, 12}, kVisible | kTabStop, 0},
    {40, ControlKind::PushButton, "versteckt", {5, 30, 40, 12}, kTabStop, 0},
};
// The 4 is the number of rows in kControls and has to change with them.
const DialogTemplate kDialog = {"Probe", 8, "Sans", {0, 0, 150, 60}, 0, kControls, 4, nullptr};

TEST(TemplateDialogReplacement, TakesTheControlsPlace)
{
    TemplateDialog dialog(kDialog);
    const QRect geometry = dialog.GetDlgItem(20)->geometry();
    // Declared after the dialog and so destroyed before it; a child still alive then would be
    // deleted by its parent although it lives on the stack.
    QLabel replacement;
    ASSERT_TRUE(dialog.ReplaceDlgItem(20, replacement));
    EXPECT_EQ(dialog.GetDlgItem(20), &replacement);
    EXPECT_EQ(replacement.parentWidget(), &dialog);
    EXPECT_EQ(replacement.geometry(), geometry);
    // A QLabel takes no focus by default, so this policy comes from the replacement.
    EXPECT_EQ(replacement.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(dialog.GetDlgItem(10)->nextInFocusChain(), &replacement);
    EXPECT_EQ(replacement.nextInFocusChain(), dialog.GetDlgItem(30));

    QLabel hidden;
    ASSERT_TRUE(dialog.ReplaceDlgItem(40, hidden));
    // Until the dialog is shown, isVisible() is false for both labels.
    dialog.show();
    EXPECT_TRUE(replacement.isVisible());
    EXPECT_FALSE(hidden.isVisible());

    QLabel stray;
    EXPECT_FALSE(dialog.ReplaceDlgItem(99, stray));
    EXPECT_EQ(stray.parentWidget(), nullptr);
}

} // namespace
