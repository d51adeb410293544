#pragma once

#include <QObject>

// The keys that every screen and dialog answers the same way, watched once for the whole program:
// - Enter presses the focused button, as Space does;
// - Escape closes the dialog that has the focus, whatever control in it has the focus;
// - Tab and Shift+Tab go through the step screen and the navigation bar as one page, in reading
//   order (the main window's areas would keep Tab inside the one that has the focus).
class Clavier : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the application; later calls do nothing.
    static void installer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
