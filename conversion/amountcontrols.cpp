// Control access for amount reading and result display.
#include "amountcontrols.h"

#include "amountformat.h"
#include "amountreading.h"

#include <QByteArray>
#include <QLineEdit>
#include <QString>

double ReadAmount(int decimals, const QLineEdit& edit, bool thousandsPoints)
{
    // Enough UTF-16 units for the bytes the reading looks at: each gives one byte or more.
    const QByteArray text =
        edit.text().left(static_cast<qsizetype>(kMaxAmountLength)).toLocal8Bit();
    return ReadAmountText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                          decimals, thousandsPoints);
}

void ShowAmount(double value, int decimals, QLineEdit& edit, bool thousandsPoints)
{
    edit.setText(QString::fromLocal8Bit(FormatAmount(value, decimals, true, thousandsPoints)));
}
