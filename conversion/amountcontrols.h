// The amount and result fields of the dialog.
#pragma once

class QLineEdit;

// The amount typed in edit, reduced to the given number of decimals.
double ReadAmount(int decimals, const QLineEdit& edit, bool thousandsPoints);

// Shows value with the given number of decimals, localised, as the text of edit.
void ShowAmount(double value, int decimals, QLineEdit& edit, bool thousandsPoints);
