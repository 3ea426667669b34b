// A link control in a recording parent window, driven through the window as the windowing
// system would drive it: pointer moves, presses, releases and double-clicks at points given in
// the link's own coordinates, with enter and leave, focus and the pointer grab that follow.
#pragma once

#include "linktestparent.h"

#include "controls/vemolinkctrl.h"

#include <QImage>

// A link control that counts the paints it really receives.
class PaintCountingLink : public CVemoLinkCtrl
{
public:
    int Paints() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++m_paints;
        CVemoLinkCtrl::paintEvent(event);
    }

private:
    int m_paints = 0;
};

class LinkHarness
{
public:
    static constexpr int kLinkId = 1234;
    static constexpr const char* kText = "Zur Startseite";
    static constexpr const char* kTarget = "http://www.halvering.example/";

    LinkHarness();

    PaintCountingLink& Link() { return m_link; }
    NotificationRecorder& Parent() { return m_parent; }
    RecordingSeams& Seams() { return m_seams; }

    // Points in the link's coordinates: on its text, in its client area beside the text, and
    // outside the link but inside its window.
    static QPoint OnText() { return {6, 6}; }
    static QPoint BesideText() { return {230, 32}; }
    static QPoint OffLink() { return {-15, 90}; }

    void MoveTo(QPoint at);
    // The pointer entering the link at a point without moving in it, as Wayland reports a jump.
    void EnterAt(QPoint at);
    void Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
    void Release(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
    void Click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
    void DoubleClick(Qt::MouseButton button, QPoint at);
    // A release delivered to the link alone, as if the press had happened in another window.
    void ReleaseWithoutPress(QPoint at);

    // The link as it paints now.
    QImage Render();

private:
    QPoint InWindow(QPoint at) const;

    NotificationRecorder m_parent;
    PaintCountingLink m_link; // a child of m_parent, so it must go first
    RecordingSeams m_seams;
};

// Pixels of image with exactly this colour.
int CountPixels(const QImage& image, const QColor& colour);
// Whether a row of the image is covered with non-background pixels over most of the text width
// starting at x = left: the underline.
bool HasUnderline(const QImage& image, const QColor& background, int left, int textWidth);
