#include "shell/StyleProgramme.h"

#include <QApplication>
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

QIcon StyleProgramme::standardIcon(StandardPixmap icone, const QStyleOption *option, const QWidget *widget) const
{
    if (option)
        return QProxyStyle::standardIcon(icone, option, widget);
    // Without an option, Qt's styles take the direction of the application, not the widget's.
    const std::pair<int, bool> cle(int(icone), QGuiApplication::isRightToLeft());
    auto i = m_icones.find(cle);
    if (i == m_icones.end())
        i = m_icones.emplace(cle, QProxyStyle::standardIcon(icone, nullptr, widget)).first;
    return i->second;
}
