#include "app/HighDpi.h"

#include <QCoreApplication>
#include <QGuiApplication>

void enableHighDpi()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Icons and pixmaps come at the screen's resolution, not blown up.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#ifdef Q_OS_WIN
    // A screen set to 150 % gets 150 %, not a rounded 200 %. Elsewhere the
    // density is guessed from the monitor's size and would give an ordinary
    // screen a blurring 104 %, so it stays rounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
}
