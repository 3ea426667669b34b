// A drop-down list with an editable field (CBS_DROPDOWN): the selection changes only when the
// user picks an entry or steps through the list. Text typed into the field never selects an
// entry, neither while typing nor on leaving the field or on Enter, and the wheel turns the list
// only while it has the keyboard focus.
#pragma once

#include <QComboBox>

class DropDownList : public QComboBox
{
public:
    explicit DropDownList(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
