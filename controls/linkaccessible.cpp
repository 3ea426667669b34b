// The toolkit would describe a plain widget as a client area; a link says what it is.
#include "linkaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* LinkInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("CVemoLinkCtrl") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Link);
}

} // namespace

void InstallLinkAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(LinkInterface);
        return true;
    }();
    static_cast<void>(installed);
}
