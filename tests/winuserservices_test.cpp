// Window services: notifications reach the parent synchronously, and the focus frame drawn
// twice leaves no trace.
#include "platform/winuserservices.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class AnsweringParent : public QWidget
{
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != win::NotifyEvent::EventType())
            return QWidget::event(event);
        win::NMHDR& record = static_cast<win::NotifyEvent*>(event)->Record();
        record.code = -record.code;
        return true;
    }
};

TEST(Notifications, ReachTheParentBeforeTheSendReturns)
{
    AnsweringParent parent;
    win::NMHDR record{&parent, 7, win::NM_SETFOCUS};
    win::SendNotify(parent, record);
    EXPECT_EQ(record.code, -win::NM_SETFOCUS) << "the parent's change is visible to the sender";
}

TEST(FocusRect, DrawnTwiceLeavesNoTrace)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    const QImage original = image;
    {
        QPainter painter(&image);
        win::DrawFocusRect(painter, QRect(3, 2, 30, 12));
    }
    EXPECT_EQ(image.pixel(3, 3), qRgb(245, 55, 225)) << "a dot on the left side, inverted";
    EXPECT_EQ(image.pixel(4, 3), original.pixel(4, 3)) << "inside the frame";
    EXPECT_EQ(image.pixel(3, 2), original.pixel(3, 2)) << "between two dots";
    {
        QPainter painter(&image);
        win::DrawFocusRect(painter, QRect(3, 2, 30, 12));
    }
    EXPECT_EQ(image, original);
}

} // namespace
