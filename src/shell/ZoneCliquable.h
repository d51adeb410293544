#pragma once

#include <QLabel>

// A picture or caption that reacts to clicks and to the pointer passing over it. Tab reaches it
// (a dotted frame shows the focus), and Enter or Space does what a click does.
class ZoneCliquable : public QLabel {
    Q_OBJECT
public:
    explicit ZoneCliquable(QWidget *parent = nullptr);

signals:
    void clic();
    void survol();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_presse = false;
};
