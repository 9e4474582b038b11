#include "app/AppIcon.h"

#include <QPixmap>
#include <QSize>

QIcon applicationIcon()
{
    // The pictures are compiled into this library, which the linker would
    // otherwise drop.
    Q_INIT_RESOURCE(icons);
    const QIcon scalable(QStringLiteral(":/icons/quorvane.svg"));
    // Without the SVG plugins the icon draws nothing.
    if (!scalable.pixmap(QSize(32, 32)).isNull())
        return scalable;
    return QIcon(QStringLiteral(":/icons/quorvane.png"));
}
