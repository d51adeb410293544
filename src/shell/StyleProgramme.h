#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>

// The program's style: the one Qt chose for the platform, its standard icons made once. Qt's
// styles make them again from their picture files at each call, and every screen's frame asks
// for seven (its window menu): half the time Qt takes to build the frame.
class StyleProgramme : public QProxyStyle {
    Q_OBJECT
public:
    // Puts the style on the application (once; later calls do nothing).
    static void installer();

    QIcon standardIcon(StandardPixmap icone, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    using QProxyStyle::QProxyStyle;
    // By icon and writing direction; the icons with an option (drawn for one state) are not kept.
    mutable std::map<std::pair<int, bool>, QIcon> m_icones;
};
