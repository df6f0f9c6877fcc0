#include "app/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
// Room left around a window fitted to the screen, so that its frame and edges stay visible.
constexpr int kScreenMargin = 24;
}  // namespace

QRect FitOnScreen(const QSize& wanted, const QRect& available) {
    const int margin = std::min({kScreenMargin, available.width() / 10, available.height() / 10});
    const QSize room = available.size() - QSize(2 * margin, 2 * margin);
    return CentredOn(wanted.boundedTo(room), available, available);
}

QRect CentredOn(const QSize& size, const QRect& over, const QRect& available) {
    QRect box(QPoint(), size);
    box.moveCenter(over.center());
    // Left and top edges win when the box is larger than the free area.
    box.moveRight(std::min(box.right(), available.right()));
    box.moveBottom(std::min(box.bottom(), available.bottom()));
    box.moveLeft(std::max(box.left(), available.left()));
    box.moveTop(std::max(box.top(), available.top()));
    return box;
}

QRect AvailableGeometry(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen ? screen->availableGeometry() : QRect(QPoint(), widget.size());
}
