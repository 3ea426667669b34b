/*
 * Draws one selected list entry into a throwaway image with the application's style, so the
 * QApplication must already exist.
 */
#include "itemviewtheme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

void PrepareItemViewTheme()
{
    QStyleOptionViewItem entry;
    // The selected state matters: the style makes its helper window only when drawing a selected
    // entry.
    entry.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected;
    entry.rect = QRect(0, 0, 16, 16);
    QImage canvas(entry.rect.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QApplication::style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &entry, &painter);
}
