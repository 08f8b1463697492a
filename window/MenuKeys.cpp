#include "window/MenuKeys.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <memory>

void returnKeysAfterMenus(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    // The control that had the keys when the bar took them; the bar's own
    // child, so that it lives as long as the bar does.
    auto* holder = new QObject(bar);
    auto previous = std::make_shared<QPointer<QWidget>>();
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (menu == nullptr) {
            continue;
        }
        QObject::connect(menu, &QMenu::aboutToShow, holder, [previous, bar] {
            QWidget* focused = QApplication::focusWidget();
            if (focused != nullptr && focused != bar && !qobject_cast<QMenu*>(focused)) {
                *previous = focused;
            }
        });
        QObject::connect(menu, &QMenu::aboutToHide, holder, [previous, bar, holder] {
            // After the bar has moved to a neighbouring menu, if it did.
            QTimer::singleShot(0, holder, [previous, bar] {
                if (QApplication::activePopupWidget() != nullptr || previous->isNull()) {
                    return;
                }
                QWidget* focused = QApplication::focusWidget();
                if (focused == nullptr || focused == bar) {
                    (*previous)->setFocus(Qt::OtherFocusReason);
                }
            });
        });
    }
}
