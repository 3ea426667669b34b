// The reference for start-up time: a plain toolkit dialog with a title, a field and a button,
// built like the converter, shown and left open. Like the converter's it is an application
// window, whose first one the toolkit on Windows places only after probing the graphics adapter.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QDialog dialog(nullptr, Qt::Window);
    dialog.setWindowTitle(QStringLiteral("Leerer Dialog"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(&dialog));
    layout->addWidget(new QPushButton(QStringLiteral("Beenden"), &dialog));
    dialog.show();
    return application.exec();
}
