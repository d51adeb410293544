#include "shell/StyleProgramme.h"

#include "shell/Images.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>

void StyleProgramme::installer()
{
    if (!qApp || qobject_cast<StyleProgramme *>(QApplication::style()))
        return;
    // A style of the same name as the one in use (the platform's, or the one asked for with
    // -style), which the proxy owns: the application deletes the style it replaces.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new StyleProgramme(base));
}

namespace {

// The icons of a screen frame's window menu (its button, restore, minimise, maximise, close),
// drawn here in the dark blue of the program's pictures, at two sizes. Qt's styles read them from
// picture files whose kind Qt finds by trying every picture plugin it has: the first frame built
// at start-up loaded them all, for a menu seldom opened (of these entries, only the list's frame
// shows "Fermer").
QIcon iconeDeFenetre(QStyle::StandardPixmap icone)
{
    using SP = QStyle;
    if (icone == SP::SP_TitleBarMenuButton)
        return Images::icone();          // the frames show the program's icon in its place
    if (icone != SP::SP_TitleBarNormalButton && icone != SP::SP_TitleBarMinButton && icone != SP::SP_TitleBarMaxButton
        && icone != SP::SP_TitleBarCloseButton)
        return {};
    QIcon r;
    for (const int cote : {16, 32}) {
        QPixmap pm(cote, cote);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal u = cote / 16.0;
        p.scale(u, u);
        p.setPen(QPen(Images::Encre, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        switch (icone) {
        case SP::SP_TitleBarMinButton:
            p.drawLine(QPointF(4, 11.5), QPointF(12, 11.5));
            break;
        case SP::SP_TitleBarMaxButton:
            p.drawRect(QRectF(3.5, 3.5, 9, 9));
            p.drawLine(QPointF(3.5, 4.5), QPointF(12.5, 4.5));
            break;
        case SP::SP_TitleBarNormalButton:
            p.drawRect(QRectF(3.5, 6.5, 6, 6));
            p.drawPolyline(QPolygonF({QPointF(6.5, 6.5), QPointF(6.5, 3.5), QPointF(12.5, 3.5), QPointF(12.5, 9.5),
                                      QPointF(9.5, 9.5)}));
            break;
        default:
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        }
        p.end();
        r.addPixmap(pm);
    }
    return r;
}

} // namespace

QIcon StyleProgramme::standardIcon(StandardPixmap icone, const QStyleOption *option, const QWidget *widget) const
{
    if (option)
        return QProxyStyle::standardIcon(icone, option, widget);
    // Without an option, Qt's styles take the direction of the application, not the widget's.
    const std::pair<int, bool> cle(int(icone), QGuiApplication::isRightToLeft());
    auto i = m_icones.find(cle);
    if (i == m_icones.end()) {
        QIcon dessinee = iconeDeFenetre(icone);
        i = m_icones.emplace(cle, dessinee.isNull() ? QProxyStyle::standardIcon(icone, nullptr, widget) : dessinee).first;
    }
    return i->second;
}
