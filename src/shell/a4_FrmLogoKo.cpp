#include "shell/a4_FrmLogoKo.h"
#include "shell/Graphique.h"
#include "shell/Images.h"
#include "storage/VG.h"

#include <QLabel>

using Graphique::tw;

a4_FrmLogoKo::a4_FrmLogoKo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("a4_FrmLogoKo"));
    VG.vider();
    setFixedSize(tw(8445), tw(2925));
    auto *pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("PicVENTORELgd"));
    pic->setGeometry(rect());
    pic->setPixmap(Images::logo(size()));
    // The logo takes no input (a disabled window would grey its picture out).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}
