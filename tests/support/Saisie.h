#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

// Keys typed one by one into the widget, accented letters included (QTest::keyClicks knows only
// ASCII).
inline void frapper(QWidget *w, const QString &texte)
{
    for (const QChar ch : texte) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Replaces the box's text as the user would: select everything, then type (an empty text erases).
inline void taper(QLineEdit *z, const QString &texte)
{
    z->setFocus();
    z->selectAll();
    if (texte.isEmpty())
        QTest::keyClick(z, Qt::Key_Backspace);
    else
        frapper(z, texte);
}
