// Control access for amount reading and result display.
#include "amountcontrols.h"

#include "amountformat.h"
#include "amountreading.h"

#include <QByteArray>
#include <QLineEdit>
#include <QString>

namespace {

// Enough UTF-16 units for the 127 bytes the reading looks at.
constexpr qsizetype kAmountUnits = 127;

} // namespace

double ReadAmount(int decimals, const QLineEdit& edit, bool thousandsPoints)
{
    const QByteArray text = edit.text().left(kAmountUnits).toLocal8Bit();
    return ReadAmountText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                          decimals, thousandsPoints);
}

void ShowAmount(double value, int decimals, QLineEdit& edit, bool thousandsPoints)
{
    edit.setText(QString::fromLocal8Bit(FormatAmount(value, decimals, true, thousandsPoints)));
}
