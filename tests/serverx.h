#pragma once

// What the tests on a real X server share: whether they can run here, the
// pointer and keys given through xdotool, and the screen's own pixels.

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>

namespace serverx {

// Why the tests cannot run here (no X server, no xdotool), or nullptr.
inline const char *Manca()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return "needs an X server";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return "needs xdotool";
    return nullptr;
}

// Runs xdotool on the X server the program is on: real pointer moves, clicks
// and keys, as the pupil gives them.
inline bool Xdotool(const QStringList &argomenti)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), argomenti);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

// What the X server shows in a rectangle of the screen: its own pixels, not a
// fresh painting of the window.
inline QImage Schermo(const QRect &globale)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, globale.x(), globale.y(), globale.width(), globale.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace serverx
