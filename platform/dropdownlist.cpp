// The toolkit's editable list completes typed text from its entries and looks the text up when
// the field is left or Enter is pressed (both end the editing); both are switched off here.
#include "dropdownlist.h"

#include <QCompleter>
#include <QLineEdit>
#include <QWheelEvent>

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent)
{
    // Given the field directly, the list builds its drop-down part only when it first drops down.
    // The field's own completer keeps the list from building its default one over the entries.
    auto* field = new QLineEdit(this);
    field->setCompleter(new QCompleter(field));
    setLineEdit(field);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        // Goes on to the dialog, which turns nothing.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
