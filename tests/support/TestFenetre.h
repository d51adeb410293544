#pragma once

#include "TestSupport.h"
#include "shell/Impression.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"

#include <QFile>
#include <QTemporaryDir>

// Base of the screen tests that drive the whole program: a main window on a fresh database file
// in a temporary folder, its message boxes answered by a script and what it prints written as PDF
// files in that folder (m_impressions). Call ouvrirFenetre() from the
// test's init() and fermerFenetre() from its cleanup().
class TestFenetre : public QObject {
protected:
    void ouvrirFenetre()
    {
        m_script = Messages::Script();
        Messages::installer(&m_script);
        m_impressions = Impression::VersPdf{m_dossier.path(), {}};
        Impression::installer(&m_impressions);
        QFile::remove(m_dossier.filePath(QStringLiteral("Ventorel.mdb")));
        m_w = new a1_FrmMDI(m_dossier.filePath(QStringLiteral("Ventorel.mdb")));
        m_w->resize(1280, 900);
        m_w->show();
    }

    void fermerFenetre()
    {
        delete m_w;
        m_w = nullptr;
        Messages::installer(nullptr);
        Impression::installer(nullptr);
        Base::fermer();
    }

    QTemporaryDir m_dossier;
    Messages::Script m_script;
    Impression::VersPdf m_impressions;
    a1_FrmMDI *m_w = nullptr;
};
