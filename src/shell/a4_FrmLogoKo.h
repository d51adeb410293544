#pragma once

#include <QWidget>

// The logo window shown behind the start screen. Loading it forgets the open simulation.
class a4_FrmLogoKo : public QWidget {
    Q_OBJECT
public:
    explicit a4_FrmLogoKo(QWidget *parent = nullptr);
};
