// A group box (BS_GROUPBOX): an etched frame over the control's whole rectangle, its caption
// standing on the frame's top line. Only the frame and the caption are painted, so the controls
// inside stand on the dialog's own colour; mouse input passes through to them.
#pragma once

#include <QString>
#include <QWidget>

class GroupBox : public QWidget
{
public:
    explicit GroupBox(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    // The frame's outer rectangle: the top line runs through the middle of the caption's line.
    QRect FrameRect() const;
    // Where the caption is written, with the dialog's colour behind it; empty without caption.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
