// The toolkit's message box with the caption, icon and single OK button the caller asks for.
#include "messagebox.h"

#include "dialogtemplate.h"

#include <QMessageBox>
#include <QString>

int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, UINT type)
{
    const QMessageBox::Icon icon =
        (type & MB_ICONERROR) == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, QString::fromUtf8(caption), QString::fromUtf8(text), QMessageBox::Ok,
                    owner);
    box.exec();
    return IDOK;
}
