#pragma once
#include <QRect>

class QWidget;

// Where windows open: within the free part of their screen (without panels and docks), so
// that a high scale factor or a small screen never puts the status bar or buttons off it.

// The window's wanted size shrunk to the free area less a margin, centred in it.
QRect FitOnScreen(const QSize& wanted, const QRect& available);
// A box of the given size centred on another, moved back inside the free area if it sticks out.
QRect CentredOn(const QSize& size, const QRect& over, const QRect& available);
// The free area of the screen the widget is on.
QRect AvailableGeometry(const QWidget& widget);
