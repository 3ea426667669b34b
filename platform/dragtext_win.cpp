// The address as text, decoded from the ANSI code page.
#include "dragtext.h"

#include <QMimeData>
#include <QString>

void AddDraggedAddressText(QMimeData& data, std::string_view address)
{
    data.setText(QString::fromLocal8Bit(address.data(), static_cast<qsizetype>(address.size())));
}
