#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

// Replaces the box's text as the user would: select everything, then type (an empty text erases).
inline void taper(QLineEdit *z, const QString &texte)
{
    z->setFocus();
    z->selectAll();
    if (texte.isEmpty())
        QTest::keyClick(z, Qt::Key_Backspace);
    else
        QTest::keyClicks(z, texte);
}
